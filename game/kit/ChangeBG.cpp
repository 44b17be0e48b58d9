/*
 * Steps the index and shows its sprite, looking up the renderer only while none is set.
 */
#include "game/kit/ChangeBG.h"

#include "engine/core/GameObject.h"

void ChangeBG::ChangeSp(bool isleft) {
    const int n = static_cast<int>(all.size());
    if (n == 0) return;
    // Adding n brings a step back into range: with n 4 and index 0, -1 % 4 is -1, which becomes 3.
    index = ((isleft ? index - 1 : index + 1) % n + n) % n;
    if (!spriteRenderer) spriteRenderer.Reset(GetComponent<eng::SpriteRenderer>());
    if (spriteRenderer) spriteRenderer->set_sprite(all[static_cast<size_t>(index)].sprite);
}
