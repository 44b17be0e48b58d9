/*
 * Fills the pie's slice spots from a carried bowl. SetUp collects the spots and loads the first
 * batch of pieces as children of the bowl. Dragging over a hidden spot calls PutApple, which shows
 * that spot, hides the carried slices, puts the bowl back and loads the next batch; after the
 * third spot the holder rises away and onFin fires. A spot's active flag is the only record of
 * whether it is filled.
 */
#include "game/quest/CF_A_PutApple.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobal.h"
#include "game/quest/CF_CookApplePieCtrl.h"
#include "game/quest/CF_Recipe.h"

namespace {
// Slices a batch holds: 3 for the first and second spot filled, 7 for the third.
size_t BatchSize(int putIndex) { return putIndex < 2 ? 3 : putIndex == 2 ? 7 : 0; }
}  // namespace

void CF_A_PutApple::Reflect(eng::FieldTable<CF_A_PutApple>& t) { t.Inherit<CF_Drag>(); }

void CF_A_PutApple::SetUp() {
    CF_Drag::SetUp();
    startLPos = transform()->localPosition();
    const CF_CookApplePieCtrl* ctrl = CF_CookApplePieCtrl::Instance();
    // A null spot still takes an entry, so the indices here match those of the board's own list.
    if (ctrl->piePlace)
        for (const auto& spot : ctrl->piePlace->apples_Put)
            applePutSRs.emplace_back(spot ? spot->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr);
    if (applePutSRs.size() < kSpots)
        eng::Debug::LogError("CF_A_PutApple: the pie board has fewer than 3 slice spots");
    // This is a copy: SetApplePieces pops from it and the controller's list stays whole.
    applePieces = ctrl->applePieces;
    MyOnTouchDown.Add(this, [this] { moveTween.Kill(); });
    MyOnTouchUp.Add(this, [this] { MouseUp(); });
    SetApplePieces();
    canTouch = true;
    canMove = true;
}

void CF_A_PutApple::SetApplePieces() {
    // Pieces come off the back of the list: with 13 of them the batches are indices 12 to 10, 9 to
    // 7 and 6 to 0. A null piece still uses up one of its batch, and a list that runs short just
    // ends the loop early.
    for (size_t n = BatchSize(nowPutIndex); n > 0 && !applePieces.empty(); --n) {
        eng::Transform* piece = applePieces.back().get();
        applePieces.pop_back();
        if (!piece) continue;
        piece->SetParent(transform());
        piece->SetSiblingIndex(0);
    }
}

void CF_A_PutApple::OnTouchDrag() {
    for (size_t i = 0; i < applePutSRs.size(); ++i) {
        eng::SpriteRenderer* spot = applePutSRs[i].get();
        if (spot && !spot->gameObject()->activeSelf() && MyUtil::Contains_IgnoreZ(spot->bounds(), transform()->position())) {
            PutApple(static_cast<int>(i));
            return;
        }
    }
}

int CF_A_PutApple::FirstHiddenSpot() const {
    for (size_t i = 0; i < applePutSRs.size(); ++i)
        if (applePutSRs[i] && !applePutSRs[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    return -1;
}

void CF_A_PutApple::PutApple(int spot) {
    if (spot < 0) spot = FirstHiddenSpot();
    // No hidden spot left (or no such spot): nothing to fill.
    if (spot < 0 || static_cast<size_t>(spot) >= applePutSRs.size() || !applePutSRs[static_cast<size_t>(spot)]) {
        eng::Debug::LogWarning("CF_A_PutApple: no slice spot " + std::to_string(spot) + " to fill");
        return;
    }
    // The release handler runs with canTouch already false, so MouseUp starts no slide home; the
    // bowl is put back at once further down.
    LetGoOfFinger();
    eng::GameObject* shown = applePutSRs[static_cast<size_t>(spot)]->gameObject();
    shown->SetActive(true);
    MyGlobal* global = MyGlobal::Instance();
    if (const eng::GameObject* smoke = global->UISmoke_Effect())
        GameObjectPool::Instance()->CreateObject(smoke, shown->transform()->position(), global->ActiveScene_Tf());
    // Spent slices stay attached to the bowl, inactive. This has to come before SetApplePieces, or
    // the new batch would be hidden along with the old one.
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
    moveTween.Kill();
    transform()->set_localPosition(startLPos);
    ++nowPutIndex;
    if (nowPutIndex >= kSpots) {
        Leave();
        return;
    }
    SetApplePieces();
    canTouch = true;
}

void CF_A_PutApple::Leave() {
    CF_Recipe::PlayStepStars(this);
    eng::Transform* holder = transform()->parent();
    if (!holder) holder = transform();
    // The bowl may be gone by the time the move ends, so it is checked before onFin is invoked.
    eng::Ref<CF_A_PutApple> self(this);
    eng::DOMoveY(holder, kLeaveY, 1).OnComplete([self, holder] {
        holder->gameObject()->SetActive(false);
        if (self) self->onFin.Invoke();
    });
}

void CF_A_PutApple::MouseUp() {
    if (canTouch) moveTween = eng::DOLocalMove(transform(), startLPos, kBackSeconds);
}
