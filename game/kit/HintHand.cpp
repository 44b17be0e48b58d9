/*
 * Moves a pointing hand through an endless press and lift. ClickLoop sets the rhythm on the shared
 * routine host, and HandsDown and HandsUp pass their angles to TurnHand, which owns the single
 * rotation tween. Pressing stopOn ends the loop, hides the hand and keeps it from starting again
 * on the next enable.
 */
#include "game/kit/HintHand.h"

#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/interaction/MyCollButton.h"

void HintHand::Awake() {
    if (eng::Transform* burst = transform()->Find("ClickHint"))
        Click_Partic.Reset(burst->gameObject()->GetComponent<eng::ParticleSystem>());
    hand_Tf.Reset(transform()->Find("Hand"));
}

void HintHand::OnEnable() {
    if (hintOnEnable) ClickHint();
}

void HintHand::Start() {
    if (stopOn) stopOn->OnPressClick.Add(this, [this] { Found(); });
}

void HintHand::OnDestroy() { CoroutineUtils::StopCorounine_z(clickCoro); }

// The hand snaps to the start angle at once and holds it through the delay. Without a hand nothing
// turns and done is not called.
void HintHand::TurnHand(float from, float to, float delay, eng::Ease ease, CallBack<> done) {
    handRotateTween.Kill();
    if (!hand_Tf) return;
    hand_Tf->set_localEulerAngles({0, 0, from});
    handRotateTween = eng::DOLocalRotate(hand_Tf.get(), {0, 0, to}, kTurnTime).SetDelay(delay).SetEase(ease);
    if (done) handRotateTween.OnComplete(std::move(done));
}

void HintHand::HandsDown(float delayDown, bool showClickEffect) {
    if (hand_Tf) hand_Tf->gameObject()->SetActive(true);
    // The burst plays when the tween lands, by which time the hint may be gone.
    eng::Ref<HintHand> self(this);
    TurnHand(kLiftedAngle, 0, delayDown, eng::Ease::InQuad, [self, showClickEffect] {
        if (self && showClickEffect && self->Click_Partic) self->Click_Partic->Play();
    });
}

void HintHand::HandsUp(float delayUp, CallBack<> onUped) {
    TurnHand(0, kLiftedAngle, delayUp, eng::Ease::OutQuad, std::move(onUped));
}

void HintHand::ClickHint() {
    // A second start would leave the first loop running out of reach of StopClickHint.
    CoroutineUtils::StopCorounine_z(clickCoro);
    clickCoro = CoroutineUtils::StartCoroutine_z(ClickLoop());
}

eng::Routine HintHand::ClickLoop() {
    // Runs on the shared host, so it must not outlive the hint it moves.
    eng::Ref<HintHand> self(this);
    while (self) {
        if (self->hand_Tf) self->hand_Tf->gameObject()->SetActive(true);
        // One round lasts 1.8 s: the hand lands at 0.5 s (0.2 delay plus 0.3 turn), lifts from 1.0
        // to 1.3 and rests until 1.8.
        self->HandsDown(0.2f, true);
        co_await eng::WaitForSeconds(1);
        if (!self) co_return;
        self->HandsUp(0);
        co_await eng::WaitForSeconds(0.8f);
    }
}

void HintHand::StopClickHint() {
    CoroutineUtils::StopCorounine_z(clickCoro);
    handRotateTween.Kill();
    // The hand stays visible, flat at angle 0; Found hides it as well.
    if (hand_Tf) hand_Tf->set_localEulerAngles({0, 0, 0});
}

void HintHand::Found() {
    hintOnEnable = false;
    StopClickHint();
    if (hand_Tf) hand_Tf->gameObject()->SetActive(false);
}

void HintHand::Reflect(eng::FieldTable<HintHand>& t) {
    t.Field("hintOnEnable", &HintHand::hintOnEnable).Field("stopOn", &HintHand::stopOn);
}
