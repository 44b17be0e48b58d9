/*
 * Registers the transform types under their data names; the registry ignores a repeat call.
 */
#include "engine/core/CoreComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/RectTransform.h"

namespace eng {

void RegisterCoreComponents(ComponentRegistry& r) {
    r.Register<Transform>("Transform");
    r.Register<RectTransform>("RectTransform");
}

}  // namespace eng
