/*
 * Lets taps drive two hands in a repeating order until enough knocks are counted. Start slides the
 * whole step into view and opens clicks afterwards; each press starts a Flap coroutine that claims
 * the next hand, counts the knock, calls ShowProgress and plays the moves down and up. The flags
 * lFin and rFin keep a busy hand from being claimed again. Finish slides the step out, then calls
 * HideUsedUp and invokes onFin.
 */
#include "game/quest/CF_KneadStep.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/quest/CF_Recipe.h"

void CF_KneadStep::Reflect(eng::FieldTable<CF_KneadStep>& t) {
    t.Inherit<MyCollButton>();
    t.Field("lZhua", &CF_KneadStep::lZhua)
        .Field("rZhua", &CF_KneadStep::rZhua)
        .Field("flapType", &CF_KneadStep::flapType)
        .Field("nextFlapIndex", &CF_KneadStep::nextFlapIndex);
}

void CF_KneadStep::Start() {
    MyCollButton::Start();
    if (flapType.empty()) eng::Debug::LogError(gameObject()->name() + ": no knocking order; taps knock nothing");
    OnPressDown.Add(this, [this] { StartCoroutine(Flap()); });
    // The left hand's place in the scene becomes the low point for both hands, so it is read
    // before the loop lifts them.
    if (lZhua) downLPosY = lZhua->localPosition().y;
    for (eng::Transform* hand : {lZhua.get(), rZhua.get()})
        if (hand) MyUtil::SetLocalY(hand, upLPosY);
    SetUpDish();
    canClick = false;
    MyUtil::SetLocalY(transform(), kEnterY);
    eng::Ref<CF_KneadStep> self(this);
    eng::DOLocalMoveY(transform(), 0, kEnterSeconds).OnComplete([self] {
        if (self) self->canClick = true;
    });
}

eng::Routine CF_KneadStep::Flap() {
    if (flapType.empty() || nowFlapCount >= flapCount) co_return;
    // The index can be set from outside, so it is wrapped before the lookup: with two entries, 5
    // becomes 1.
    nextFlapIndex = nextFlapIndex % static_cast<int>(flapType.size());
    const FlapHandType handType = flapType[static_cast<size_t>(nextFlapIndex)];
    eng::Transform* hand = handType == FlapHandType::lHand ? lZhua.get() : rZhua.get();
    // A busy hand leaves index and count untouched, so the next tap asks for the same hand again.
    if (!hand || !FreeFlag(handType)) co_return;
    nextFlapIndex = (nextFlapIndex + 1) % static_cast<int>(flapType.size());
    ++nowFlapCount;
    // Claimed before the first co_await, so a tap that comes during the waits finds the hand busy.
    FreeFlag(handType) = false;
    // In floating point: whole-number division would leave the dish unchanged until the last knock.
    const float p = static_cast<float>(nowFlapCount) / static_cast<float>(flapCount);
    ShowProgress(p);
    eng::DOLocalMoveY(hand, downLPosY, 0.2f).SetEase(eng::Ease::InQuad);
    co_await eng::WaitForSeconds(0.3f);
    eng::DOLocalMoveY(hand, upLPosY, 0.2f).SetEase(eng::Ease::OutQuad);
    co_await eng::WaitForSeconds(0.2f);
    FreeFlag(handType) = true;
    // Knocks of the two hands can overlap. If the eighth starts before the seventh ends, both
    // coroutines see the full count here; the seventh finishes the step and isFin stops the eighth
    // from doing it again.
    if (nowFlapCount >= flapCount && !isFin) Finish();
}

void CF_KneadStep::Finish() {
    isFin = true;
    CF_Recipe::PlayStepStars(this);
    eng::Ref<CF_KneadStep> self(this);
    eng::DOLocalMoveY(transform(), kEnterY, kEnterSeconds).OnComplete([self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->HideUsedUp();
        self->onFin.Invoke();
    });
}
