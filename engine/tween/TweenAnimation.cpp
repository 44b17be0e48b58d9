/*
 * Turns fields set in scene data into one tween of the object's transform and hands playback
 * control to code. EnsureTween builds the tween through Make when the handle is no longer active,
 * applies the settings and leaves it paused. Start, DOPlay and DORestart go through EnsureTween,
 * so they can replace a killed tween with a new one, while the other controls act on the handle as
 * it stands. The completion callback points back at this component, which is why OnDestroy kills
 * the tween.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/DataMethods.h"
#include "engine/tween/TransformTweens.h"

namespace eng {

void TweenAnimation::Reflect(FieldTable<TweenAnimation>& t) {
    DataMethod(t, "DORestart", &TweenAnimation::DORestart);
    t.Field("animationType", &TweenAnimation::animationType)
        .Field("endValue", &TweenAnimation::endValue)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopType", &TweenAnimation::loopType)
        .Field("rotateMode", &TweenAnimation::rotateMode)
        .Field("isRelative", &TweenAnimation::isRelative)
        .Field("isFrom", &TweenAnimation::isFrom)
        .Field("isSpeedBased", &TweenAnimation::isSpeedBased)
        .Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("autoKill", &TweenAnimation::autoKill)
        .Field("vibrato", &TweenAnimation::vibrato)
        .Field("elasticity", &TweenAnimation::elasticity);
}

Tween TweenAnimation::Make() {
    Transform* tr = transform();
    switch (animationType) {
        case TweenAnimationType::Move: return DOMove(tr, endValue, duration);
        case TweenAnimationType::LocalMove: return DOLocalMove(tr, endValue, duration);
        case TweenAnimationType::Rotate: return DORotate(tr, endValue, duration, rotateMode);
        case TweenAnimationType::LocalRotate: return DOLocalRotate(tr, endValue, duration, rotateMode);
        case TweenAnimationType::Scale: return DOScale(tr, endValue, duration);
        case TweenAnimationType::PunchPosition: return DOPunchPosition(tr, endValue, duration, vibrato, elasticity);
        case TweenAnimationType::PunchScale: return DOPunchScale(tr, endValue, duration, vibrato, elasticity);
        // A shake takes its duration before its strength, unlike the calls above, and endValue
        // serves as the strength per axis.
        case TweenAnimationType::ShakePosition: return DOShakePosition(tr, duration, endValue, vibrato);
        case TweenAnimationType::AnchorPos:
            // Vector2 drops z, so an endValue of (10, 20, 5) heads for (10, 20).
            if (auto* rt = gameObject()->rectTransform()) return DOAnchorPos(rt, Vector2(endValue), duration);
            Debug::LogError("TweenAnimation on " + gameObject()->name() + " tweens an anchored position but has no RectTransform");
            return {};
    }
    return {};
}

void TweenAnimation::EnsureTween() {
    // A live tween is kept as it is, so a field changed after the tween was made has no effect
    // until a new one is made.
    if (tween_.IsActive()) return;
    tween_ = Make();
    // Settings first: From() reads the relative flag it is given, not the tween's.
    tween_.SetEase(ease)
        .SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetSpeedBased(isSpeedBased)
        .SetUpdate(ignoreTimeScale)
        .SetAutoKill(autoKill)
        .OnComplete([this] { onComplete.Invoke(); })
        .Pause();
    if (isFrom)
        tween_.From(isRelative);
    else
        tween_.SetRelative(isRelative);
}

void TweenAnimation::Start() {
    EnsureTween();
    if (autoPlay) tween_.Play();
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::DOPlay() {
    EnsureTween();
    tween_.Play();
}

void TweenAnimation::DOPause() { tween_.Pause(); }

// With autoKill set, a finished tween is already gone, so this makes a new one that takes its
// values from the object's state at that time, not from the first run.
void TweenAnimation::DORestart() {
    EnsureTween();
    tween_.Restart();
}

void TweenAnimation::DOPlayBackwards() { tween_.PlayBackwards(); }
void TweenAnimation::DOPlayForward() { tween_.PlayForward(); }
void TweenAnimation::DORewind() { tween_.Rewind(); }
void TweenAnimation::DOComplete() { tween_.Complete(); }
void TweenAnimation::DOKill() { tween_.Kill(); }

}  // namespace eng
