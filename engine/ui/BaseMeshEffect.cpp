/*
 * Marks the neighbouring graphic's vertices dirty; without a graphic it does nothing.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

void BaseMeshEffect::SetDirty() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

}  // namespace eng
