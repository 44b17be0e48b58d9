/*
 * Keeps the tray's dolls spaced and the row as wide as its content. AddCharacter and
 * RemoveCharacter shift the neighbours around the doll's endPos.x, refit the row and then tell the
 * tray's listeners. That endPos must therefore be right before either call. Fit counts the
 * children, so a newcomer must already be in the row to be included.
 */
#include "game/dolls/FitScroll.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/BanShi.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MoveCam.h"

namespace {
constexpr float kRowMoveTime = 0.3f;
}  // namespace

void FitScroll::Awake() {
    if (!rect) rect.Reset(GetComponent<eng::RectTransform>());
}

void FitScroll::Start() {
    // The first doll's height becomes the height of the whole row; an empty row keeps the default.
    if (transform()->childCount() > 0) defaultLocalY = transform()->GetChild(0)->localPosition().y;
    // The dolls laid out in the data stand where they belong.
    for (eng::Transform* child : transform()->children()) {
        Goods* doll = child->gameObject()->GetComponent<Goods>();
        if (auto* r = dynamic_cast<eng::RectTransform*>(child); doll && r) doll->endPos = r->anchoredPosition();
    }
    Fit();
}

void FitScroll::OnMouseDown() {
    // The camera stays off until OnMouseUp turns it on again.
    if (MoveCam::HasInstance()) MoveCam::Instance()->SetCanUse(false);
    if (BanShi::HasInstance()) BanShi::Instance()->CloseBanshi_Coro();
}

void FitScroll::OnMouseUp() {
    if (MoveCam::HasInstance()) MoveCam::Instance()->SetCanUse(true);
    if (BanShi::HasInstance()) BanShi::Instance()->CloseBanshi_Coro();
}

float FitScroll::Width(const eng::Transform* doll) {
    const auto* r = dynamic_cast<const eng::RectTransform*>(doll);
    return r ? r->sizeDelta().x : 0;
}

float FitScroll::Step(const eng::Transform* doll) const {
    const BanShi* tray = BanShi::Instance();
    // Half of the room one doll takes, since each side gives way by one step: width 2 and spacing
    // 0.5 give 1.5.
    return (tray->isSizeDeltaDis ? Width(doll) / 2 : 0) + tray->characterSpacingInBanshi;
}

void FitScroll::Fit() {
    if (!rect) return;
    const BanShi* tray = BanShi::Instance();
    const int count = transform()->childCount();
    float width = 0;
    if (tray->isSizeDeltaDis) {
        for (const eng::Transform* doll : transform()->children()) width += Width(doll);
        // Three dolls of width 2 with spacing 0.5 give 6 + 4 * 0.5 * 2 = 10; a fourth adds 3,
        // twice its step.
        width += static_cast<float>(count + 1) * tray->characterSpacingInBanshi * 2;
    } else {
        // Widths do not count here: three dolls with spacing 0.5 give 3 * 0.5 * 2 + 0.4 = 3.4.
        width = static_cast<float>(count) * tray->characterSpacingInBanshi * 2 + 0.4f;
    }
    rect->set_sizeDelta({width, rect->sizeDelta().y});
    FitCollider(width);
}

void FitScroll::FitCollider(float width) {
    eng::BoxCollider* box = GetComponent<eng::BoxCollider>();
    if (!box) return;
    const eng::Vector3 size = box->size();
    const eng::Vector3 centre = box->center();
    box->set_size({width, size.y, size.z});
    // Keeps the box over the row for any pivot: at width 10, pivot 0 puts the centre at 5, pivot
    // 0.5 at 0 and pivot 1 at -5.
    box->set_center({(0.5f - rect->pivot().x) * width, centre.y, centre.z});
}

void FitScroll::ShiftAround(float pivotX, float step) {
    for (eng::Transform* child : transform()->children()) {
        Goods* doll = child->gameObject()->GetComponent<Goods>();
        auto* r = dynamic_cast<eng::RectTransform*>(child);
        if (!doll || !r) continue;
        // The newcomer is itself a child of the row and stands exactly at the pivot, so it stays
        // put.
        if (doll->endPos.x == pivotX) continue;
        // A move still running would pull the doll to its old place. The new target builds on
        // endPos, not on the current position, so quick changes add up correctly.
        doll->KillTweens();
        // With pivot 1 and step -1.5, a doll at 0 goes to -1.5 and one at 2 to 3.5; a positive
        // step closes the gap again.
        doll->endPos.x += doll->endPos.x < pivotX ? step : -step;
        doll->endPos.y = defaultLocalY;
        doll->move_Tween = eng::DOAnchorPos(r, doll->endPos, kRowMoveTime);
    }
}

void FitScroll::AddCharacter(eng::Transform* doll) {
    const eng::Vector3 p = doll->localPosition();
    doll->set_localPosition({p.x, defaultLocalY, 0});
    Goods* added = doll->gameObject()->GetComponent<Goods>();
    // Those left of the newcomer make room leftwards, those right of it rightwards.
    if (added) ShiftAround(added->endPos.x, -Step(doll));
    Fit();
    if (added) BanShi::Instance()->onCharacterInBanshi.Invoke(added);
}

void FitScroll::RemoveCharacter(eng::Transform* doll) {
    Goods* left = doll->gameObject()->GetComponent<Goods>();
    if (left) ShiftAround(left->endPos.x, Step(doll));
    Fit();
    if (left) BanShi::Instance()->onCharacterOutBanshi.Invoke(left);
}
