/*
 * Registers TweenAnimation under the string name by which the registry knows it.
 */
#include "engine/tween/TweenComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/tween/TweenAnimation.h"

namespace eng {

void RegisterTweenComponents(ComponentRegistry& r) { r.Register<TweenAnimation>("TweenAnimation"); }

}  // namespace eng
