/*
 * Inverts the active flag of each direct child on every click, so children that start in opposite
 * states swap them.
 */
#include "game/kit/Clicktoac.h"

#include "engine/core/GameObject.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void Clicktoac::Start() {
    collButton.Reset(OwnButton(*this, false));
    if (!collButton) return;
    collButton->OnPressClick.Add(this, [this] {
        for (eng::Transform* child : transform()->children()) child->gameObject()->SetActive(!child->gameObject()->activeSelf());
    });
}
