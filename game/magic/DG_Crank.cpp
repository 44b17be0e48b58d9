/*
 * Plays the same yoyo timing on rod and grip so that they move together; either one may be unset.
 */
#include "game/magic/DG_Crank.h"

#include "engine/tween/TransformTweens.h"

void DG_Crank::TurnCrank(int cycle) {
    // Finishing the running tweens first makes a new turn start from their end pose, not from
    // midway.
    ganScaleTween.Complete();
    baMoveTween.Complete();
    if (gan)
        ganScaleTween = eng::DOScaleY(gan.get(), -1, kHalfTurn)
                            .SetEase(eng::Ease::InOutSine)
                            .SetLoops(cycle, eng::LoopType::Yoyo);
    if (ba)
        baMoveTween = eng::DOLocalMoveY(ba.get(), kGripTopY, kHalfTurn)
                          .SetEase(eng::Ease::InOutSine)
                          .SetLoops(cycle, eng::LoopType::Yoyo);
}
