/*
 * Steps before it shows: with three pictures and index 0, the first call shows picture 1 and the
 * third wraps to 0.
 */
#include "game/kit/Bianse.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void Bianse::Changesp() {
    if (All.empty()) return;
    index = (index + 1) % static_cast<int>(All.size());
    if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->set_sprite(All[static_cast<size_t>(index)].sprite);
}
