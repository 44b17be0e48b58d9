/*
 * Flips a flag on each click and plays or pauses the tween to match. The tween is looked up per
 * click, and the flag flips even without one.
 */
#include "game/kit/ClickTween.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void ClickTween::Start() {
    collButton.Reset(OwnButton(*this, false));
    if (!collButton) return;
    collButton->OnPressClick.Add(this, [this] {
        istrue = !istrue;
        auto* tween = GetComponent<eng::TweenAnimation>();
        if (!tween) return;
        if (istrue) tween->DOPlay();
        else tween->DOPause();
    });
}
