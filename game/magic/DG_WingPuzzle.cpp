/*
 * Compares wing releases, one at a time, with rightWingOrder and hands out a puzzle piece once the
 * whole sequence matches. Press shrinks a wing; Release grows it back, locks it meanwhile, and
 * passes its number to DecUnlockWing, which keeps the matched run in clickedWing and calls Solve
 * at full length. Each wing has its own tween, so working one leaves the other's motion alone.
 */
#include "game/magic/DG_WingPuzzle.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/LToolStates.h"

void DG_WingPuzzle::Reflect(eng::FieldTable<DG_WingPuzzle>& t) {
    t.Field("rightWingOrder", &DG_WingPuzzle::rightWingOrder)
        .Field("lWingBtn", &DG_WingPuzzle::lWingBtn)
        .Field("rWingBtn", &DG_WingPuzzle::rWingBtn)
        .Field("finEffect", &DG_WingPuzzle::finEffect)
        .Field("puzzle", &DG_WingPuzzle::puzzle);
}

void DG_WingPuzzle::Start() {
    // Any state other than ToUse counts as solved: the wings then get no listeners and cannot be
    // clicked, and the finish effect is on.
    isUnlock = LToolStates::Get(LToolsEnum::JigsawPuzzle_LU) != LToolStatesEnum::ToUse;
    if (rightWingOrder.empty())
        eng::Debug::LogError("DG_WingPuzzle " + gameObject()->name() + ": no press order, the wings cannot be solved");
    if (!isUnlock) {
        if (lWingBtn) {
            lWingBtn->OnPressDown.Add(this, [this] { Press(lWingBtn.get(), lwingScaleTween_); });
            lWingBtn->OnPressUp.Add(this, [this] { Release(lWingBtn.get(), lwingScaleTween_, kLeft); });
        }
        if (rWingBtn) {
            rWingBtn->OnPressDown.Add(this, [this] { Press(rWingBtn.get(), rWingScaleTween_); });
            rWingBtn->OnPressUp.Add(this, [this] { Release(rWingBtn.get(), rWingScaleTween_, kRight); });
        }
    }
    if (finEffect) finEffect->SetActive(isUnlock);
    if (lWingBtn) lWingBtn->canClick = !isUnlock;
    if (rWingBtn) rWingBtn->canClick = !isUnlock;
}

void DG_WingPuzzle::Press(MyCollButton* wing, eng::Tween& scaleTween) {
    scaleTween = eng::DOScale(wing->transform(), kPressedScale, kPressSeconds);
}

void DG_WingPuzzle::Release(MyCollButton* wing, eng::Tween& scaleTween, int index) {
    wing->canClick = false;
    scaleTween.Kill(true);
    eng::Ref<MyCollButton> button(wing);
    scaleTween = eng::DOScale(wing->transform(), 1.0f, kReleaseSeconds).OnComplete([button] {
        if (button) button->canClick = true;
    });
    DecUnlockWing(index);
}

void DG_WingPuzzle::DecUnlockWing(int wing) {
    if (isUnlock || rightWingOrder.empty()) return;
    // The number of matches so far is the index of the next expected wing. With the order 1, 2, 2,
    // 1, releasing 1, 2, 1 clears the run, and that last 1 does not count as the start of a new
    // one.
    if (wing != rightWingOrder[clickedWing.size()]) {
        clickedWing.clear();
        return;
    }
    clickedWing.push_back(wing);
    if (clickedWing.size() == rightWingOrder.size()) Solve();
}

void DG_WingPuzzle::Solve() {
    isUnlock = true;
    if (finEffect) finEffect->SetActive(true);
    // The tween begun in Release sets canClick back to true after this, so the colliders are
    // switched off to keep the wings from being pressed.
    for (MyCollButton* wing : {lWingBtn.get(), rWingBtn.get()})
        if (auto* coll = wing ? wing->GetComponent<eng::Collider2D>() : nullptr) coll->set_enabled(false);
    if (!puzzle) return;
    eng::Transform* piece = puzzle->transform();
    const eng::Vector3 setScale = piece->localScale();
    // Flattened before it is activated, so that it does not appear at full size first.
    piece->set_localScale(eng::Vector3(0, 0, setScale.z));
    puzzle->gameObject()->SetActive(true);
    eng::Ref<ToyCollectInScene> collect = puzzle;
    eng::DOScale(piece, setScale, kPieceGrowSeconds).OnComplete([collect] {
        if (collect && collect->gameObject()->activeInHierarchy()) collect->TMouseDown();
    });
}
