/*
 * Runs the arrow puzzle as a loop: NewDir picks and shows target directions and frees the arrows,
 * and each arrow reports back through DecideRight when its turn ends. Once all of them match, the
 * arrows are locked and ShowShadow plays, then passes to HideShadow, which clears the stage, moves
 * on to the next silhouette pair and calls NewDir again. playing_ spans both routines, while
 * showShadowCoro covers just the show, so that OnLeaving can cut the show short but not the
 * hiding. Both routines hold the table through a Ref and test it after each wait.
 */
#include "game/magic/UL_TableArrow.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyGlobal.h"
#include "game/magic/UL_TableArrowItem.h"

namespace {
// Height for the squeezed moments of the figure: it grows 5 to 15 percent taller while it is
// narrow.
float RandomStretch() { return eng::Random::Range(1.05f, 1.15f); }
}  // namespace

void UL_TableArrow::Reflect(eng::FieldTable<UL_TableArrow>& t) {
    t.Field("fireballTfs", &UL_TableArrow::fireballTfs)
        .Field("arrowItems", &UL_TableArrow::arrowItems)
        .Field("monsterCharaTf", &UL_TableArrow::monsterCharaTf)
        .Field("lightTf", &UL_TableArrow::lightTf);
}

void UL_TableArrow::Awake() {
    if (!monsterCharaTf) return;
    eng::Transform* figure = monsterCharaTf.get();
    // Raise first: the float's end is worked out from the raised local y, so swapping these steps
    // would shift the float's range.
    figure->set_position(figure->position() + eng::Vector3(0, kFigureRise, 0));
    moveYTween = eng::DOLocalMoveY(figure, figure->localPosition().y + kFloatHeight, kFloatSeconds)
                     .SetEase(eng::Ease::InOutSine)
                     .SetLoops(-1, eng::LoopType::Yoyo)
                     .Pause();
}

void UL_TableArrow::OnEnable() { moveYTween.Play(); }

void UL_TableArrow::OnDisable() { moveYTween.Pause(); }

void UL_TableArrow::Start() {
    // The list position becomes the arrow's index and thereby picks its marker; an empty slot is
    // skipped without shifting the arrows after it.
    for (size_t i = 0; i < arrowItems.size(); ++i) {
        if (!arrowItems[i]) continue;
        arrowItems[i]->arrowIndex = static_cast<int>(i);
        arrowItems[i]->tableArrow.Reset(this);
    }
    if (arrowItems.size() != fireballTfs.size())
        eng::Debug::LogError("UL_TableArrow " + gameObject()->name() + ": " + std::to_string(arrowItems.size()) +
                             " arrows for " + std::to_string(fireballTfs.size()) + " markers");
    // Must come before nowShowIndex is drawn, since the draw needs the number of pairs.
    ReadSilhouettes();
    if (lightTf) lightTf->set_localScale(eng::Vector3(0));
    nowShowIndex = chara_shadow.empty() ? 0 : eng::Random::Range(0, static_cast<int>(chara_shadow.size()));
    homeScene_ = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent::Instance()->GetMyData.Add(this, [this] { OnLeaving(); });
    NewDir();
}

// Pairs only: a last child without its monster is left out, and the data fault is named.
void UL_TableArrow::ReadSilhouettes() {
    const int children = monsterCharaTf ? monsterCharaTf->childCount() : 0;
    if (children == 0 || children % 2 != 0)
        eng::Debug::LogError("UL_TableArrow " + gameObject()->name() + ": " + std::to_string(children) +
                             " silhouettes; they come in pairs");
    for (int k = 0; k + 1 < children; k += 2) {
        chara_shadow.emplace_back(monsterCharaTf->GetChild(k)->gameObject());
        charaM_shadow.emplace_back(monsterCharaTf->GetChild(k + 1)->gameObject());
    }
}

void UL_TableArrow::NewDir() {
    // The first call finds rightDir empty and draws freely; later calls turn each old direction by
    // 1 to 3 quarters, so none repeats. For example, 3 turned by 2 gives 5 % 4 = 1.
    if (rightDir.size() != fireballTfs.size()) {
        rightDir.clear();
        for (size_t i = 0; i < fireballTfs.size(); ++i) rightDir.push_back(eng::Random::Range(0, 4));
    } else {
        for (int& dir : rightDir) dir = (dir + eng::Random::Range(1, 4)) % 4;
    }
    TurnMarkers();
    SetArrowsClickable(true);
}

void UL_TableArrow::TurnMarkers() {
    for (size_t i = 0; i < fireballTfs.size(); ++i) {
        eng::Transform* marker = fireballTfs[i].get();
        if (!marker) continue;
        const float target = -90.0f * static_cast<float>(rightDir[i]);
        // The turn time follows the angle to cover: from z 0 to direction 3 the target is -270,
        // which takes 270 / 450 = 0.6 seconds.
        const float seconds = std::abs(marker->localEulerAngles().z - target) / kMarkerDegreesPerSecond;
        eng::DOLocalRotate(marker, eng::Vector3(0, 0, target), seconds);
    }
}

void UL_TableArrow::SetArrowsClickable(bool on) {
    for (const eng::Ref<UL_TableArrowItem>& arrow : arrowItems)
        if (arrow) arrow->canClick = on;
}

bool UL_TableArrow::IsRight(const UL_TableArrowItem* arrow) const {
    // A negative index turns into a huge value here, but the sign is tested before rightDir is
    // read.
    const auto at = static_cast<size_t>(arrow->arrowIndex);
    return arrow->arrowIndex >= 0 && at < rightDir.size() && arrow->nowDir == rightDir[at];
}

// An empty list or an empty slot counts as not right, so the show can't start with an arrow
// missing.
bool UL_TableArrow::AllRight() const {
    if (arrowItems.empty()) return false;
    for (const eng::Ref<UL_TableArrowItem>& arrow : arrowItems)
        if (!arrow || !IsRight(arrow.get())) return false;
    return true;
}

// An arrow whose turn ends while the show plays (it was tapped just before the last match) stays
// locked with the others, so the show starts only once.
void UL_TableArrow::DecideRight(UL_TableArrowItem* arrow) {
    if (!arrow) return;
    if (playing_) {
        // The arrow has just set its own canClick to true before calling here, so the lock has to
        // be put back.
        arrow->canClick = false;
        return;
    }
    if (IsRight(arrow))
        if (eng::GameObject* star = MyGlobal::Instance()->StarColor_Effect())
            GameObjectPool::Instance()->CreateObject(star, arrow->transform()->position(), arrow->transform()->parent());
    // nowDir changes at the tap, not at the end of the turn, so an arrow that is still turning can
    // already count as right here.
    if (!AllRight()) return;
    SetArrowsClickable(false);
    playing_ = true;
    showShadowCoro = CoroutineUtils::StartCoroutine_z(ShowShadow(eng::Ref<UL_TableArrow>(this)));
}

void UL_TableArrow::SetFigureScale(float x, float y) {
    if (monsterCharaTf) monsterCharaTf->set_localScale(eng::Vector3(x, y, 1));
}

void UL_TableArrow::ShowPair(bool monster) {
    const auto at = static_cast<size_t>(nowShowIndex);
    // One bounds check serves both lists, because ReadSilhouettes adds to them in step.
    if (at >= chara_shadow.size()) return;
    if (chara_shadow[at]) chara_shadow[at]->SetActive(!monster);
    if (charaM_shadow[at]) charaM_shadow[at]->SetActive(monster);
}

void UL_TableArrow::ScaleLight(float to) {
    // The hiding can begin while the light is still growing; without the kill two tweens would
    // pull at the same scale.
    lightScaleTween.Kill();
    if (lightTf) lightScaleTween = eng::DOScale(lightTf.get(), to, kLightSeconds);
}

// Nominally lasts 10.5 seconds: 4.6 for the pop-up and first hold, then five squeezes of 0.1 and
// holds of 5.4 in total. The table is passed by value so that the routine's frame keeps its own
// Ref across the waits.
eng::Routine UL_TableArrow::ShowShadow(eng::Ref<UL_TableArrow> table) {
    // The five flips after the figure has popped up: which silhouette, and how long it stays.
    struct Flip {
        bool monster;
        float hold;
    };
    static constexpr Flip kFlips[] = {{true, 0.2f}, {false, 1.5f}, {true, 0.5f}, {false, 0.2f}, {true, 3}};
    static constexpr float kSqueezeHold = 0.1f;

    // The figure has no width yet, so the doll can be switched on unseen while the light grows for
    // a second.
    table->SetFigureScale(0, 1);
    table->ShowPair(false);
    table->ScaleLight(1);
    co_await eng::WaitForSeconds(1.2f);
    if (!table) co_return;
    table->scaleXTween.Kill();
    if (table->monsterCharaTf)
        table->scaleXTween = eng::DOScaleX(table->monsterCharaTf.get(), 0.6f, 0.2f).SetEase(eng::Ease::Linear);
    co_await eng::WaitForSeconds(0.2f);
    if (!table) co_return;
    // Ends the widening before the scale is set by hand; a tween still running would overwrite the
    // x value.
    table->scaleXTween.Kill();
    table->SetFigureScale(0.8f, 0.9f);
    co_await eng::WaitForSeconds(0.1f);
    if (!table) co_return;
    table->SetFigureScale(0.3f, 1.1f);
    co_await eng::WaitForSeconds(0.1f);
    if (!table) co_return;
    table->SetFigureScale(1, 1);
    co_await eng::WaitForSeconds(3);
    for (const Flip& flip : kFlips) {
        if (!table) co_return;
        // The silhouettes are swapped right after this narrow moment, which makes the change look
        // like a flip.
        table->SetFigureScale(eng::Random::Range(0.3f, 0.4f), RandomStretch());
        co_await eng::WaitForSeconds(kSqueezeHold);
        if (!table) co_return;
        table->SetFigureScale(1, 1);
        table->ShowPair(flip.monster);
        co_await eng::WaitForSeconds(flip.hold);
    }
    if (!table) co_return;
    // Cleared before the handover, so that OnLeaving no longer sees a running show and doesn't
    // start a second hiding.
    table->showShadowCoro = {};
    table->StartHiding();
}

// The hiding runs on the shared host: cut off by leaving the lab, it would leave the arrows locked
// and the light on for the rest of the run.
void UL_TableArrow::StartHiding() {
    CoroutineUtils::StartCoroutine_z(HideShadow(eng::Ref<UL_TableArrow>(this), 0));
}

// Takes about 0.7 seconds after the delay. It can follow a finished show or one stopped at any
// wait, so it relies on no particular figure scale or visible silhouette.
eng::Routine UL_TableArrow::HideShadow(eng::Ref<UL_TableArrow> table, float delay) {
    co_await eng::WaitForSeconds(delay);
    if (!table) co_return;
    // A show stopped during its pop-up may have left its own x tween running.
    table->scaleXTween.Kill();
    if (table->monsterCharaTf)
        table->scaleXTween = eng::DOScaleX(table->monsterCharaTf.get(), 0.3f, 0.3f).SetEase(eng::Ease::Linear);
    co_await eng::WaitForSeconds(0.3f);
    if (!table) co_return;
    table->scaleXTween.Kill();
    table->SetFigureScale(eng::Random::Range(0.75f, 0.85f), RandomStretch());
    co_await eng::WaitForSeconds(0.2f);
    if (!table) co_return;
    table->SetFigureScale(0.2f, RandomStretch());
    co_await eng::WaitForSeconds(0.2f);
    if (!table) co_return;
    table->SetFigureScale(0, 1);
    table->ScaleLight(0);
    // Switches off all children, including an unpaired last one, so the next show starts from
    // ShowPair alone.
    if (table->monsterCharaTf)
        for (eng::Transform* child : table->monsterCharaTf->children()) child->gameObject()->SetActive(false);
    const int pairs = static_cast<int>(table->chara_shadow.size());
    // Wraps round: with three pairs, 2 is followed by 0. The zero test avoids a division by zero.
    table->nowShowIndex = pairs == 0 ? 0 : (table->nowShowIndex + 1) % pairs;
    table->playing_ = false;
    table->NewDir();
}

// Leaving the lab mid-show ends the show, so that the table is ready when the child comes back.
void UL_TableArrow::OnLeaving() {
    // Acts only when the scene just left is the table's own and the show is running; a hiding
    // under way is left to finish.
    if (DontDestory::Instance()->lastSceneName != homeScene_ || !showShadowCoro.IsRunning()) return;
    CoroutineUtils::StopCorounine_z(showShadowCoro);
    showShadowCoro = {};
    StartHiding();
}
