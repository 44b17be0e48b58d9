/*
 * Clears canClick for the half second of the punch, so that bounces cannot pile up.
 */
#include "game/magic/EH_Mushroom.h"

#include "engine/tween/TransformTweens.h"

void EH_Mushroom::Start() {
    MyCollButton::Start();
    OnPressDown.Add(this, [this] {
        canClick = false;
        eng::DOPunchScale(transform(), {0, 0.2f, 0}, 0.5f, 10, 1).OnComplete([this] { canClick = true; });
    });
}
