#pragma once
#include "engine/core/Event.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"

namespace eng {

ENG_ENUM(TweenAnimationType, int, Move, LocalMove, Rotate, LocalRotate, Scale, PunchPosition, PunchScale,
         ShakePosition, AnchorPos)

// A tween of this object's transform defined in scene data. It is made at Start (playing when
// autoPlay is set, else paused) and code drives it with the DO* methods.
class TweenAnimation : public MonoBehaviour {
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    // The end value (punch: the punch; shake: the strength; anchored position: x and y).
    Vector3 endValue{0, 0, 0};
    float duration = 1;
    float delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    bool isRelative = false;
    bool isFrom = false;
    bool isSpeedBased = false;
    bool ignoreTimeScale = false;
    bool autoPlay = true;
    bool autoKill = true;
    int vibrato = 10;
    float elasticity = 1;

    // Raised each time the tween completes.
    Event<> onComplete;

    static void Reflect(FieldTable<TweenAnimation>& t);

    void Start() override;
    void OnDestroy() override;

    void DOPlay();
    void DOPause();
    void DORestart();
    void DOPlayBackwards();
    void DOPlayForward();
    void DORewind();
    void DOComplete();
    void DOKill();

    // The live tween, or a dead handle before Start or after it was killed.
    const Tween& tween() const { return tween_; }

private:
    // Makes the tween (paused) when there is none alive.
    void EnsureTween();
    Tween Make();
    Tween tween_;
};

}  // namespace eng
