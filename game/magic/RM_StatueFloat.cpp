#include "game/magic/RM_StatueFloat.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"

void RM_StatueFloat::Reflect(eng::FieldTable<RM_StatueFloat>& t) {
    t.Field("floatRange", &RM_StatueFloat::floatRange).Field("durationRange", &RM_StatueFloat::durationRange);
}

// Made once, paused: showing and hiding only play and pause it, so the statue keeps its own rhythm.
void RM_StatueFloat::Awake() {
    const float top = transform()->localPosition().y + eng::Random::Range(floatRange.x, floatRange.y);
    floatTween = eng::DOLocalMoveY(transform(), top, eng::Random::Range(durationRange.x, durationRange.y))
                     .SetEase(eng::Ease::InOutSine)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .Pause();
}

void RM_StatueFloat::OnEnable() { floatTween.Play(); }

void RM_StatueFloat::OnDisable() { floatTween.Pause(); }
