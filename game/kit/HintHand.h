#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/framework/CallBack.h"

class MyCollButton;

// A pointing hand that shows the child where to tap: it presses down (with a tap burst), lifts,
// and does so again until told to stop. Scene data may start it when the prop is shown and name
// the button whose first press means the child has found it.
class HintHand : public eng::MonoBehaviour {
public:
    static constexpr float kLiftedAngle = -20;
    static constexpr float kTurnTime = 0.3f;

    eng::Ref<eng::ParticleSystem> Click_Partic;
    eng::Ref<eng::Transform> hand_Tf;
    eng::Tween handRotateTween;
    eng::RoutineHandle clickCoro;
    // Starts ClickHint whenever the hint is shown, until stopOn is pressed.
    bool hintOnEnable = false;
    eng::Ref<MyCollButton> stopOn;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void HandsDown(float delayDown, bool showClickEffect);
    void HandsUp(float delayUp, CallBack<> onUped = nullptr);
    void ClickHint();
    void StopClickHint();

    static void Reflect(eng::FieldTable<HintHand>& t);

private:
    eng::Routine ClickLoop();
    void TurnHand(float from, float to, float delay, eng::Ease ease, CallBack<> done);
    void Found();
};
