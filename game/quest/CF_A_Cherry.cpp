/*
 * Hides the pie's own cherry at set-up and, when the dragged box covers its spot, swaps it in for
 * the held one and drops it.
 */
#include "game/quest/CF_A_Cherry.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/quest/CF_CookApplePieCtrl.h"

void CF_A_Cherry::Reflect(eng::FieldTable<CF_A_Cherry>& t) { t.Inherit<CF_CarryStep>(); }

void CF_A_Cherry::SetUp() {
    CF_CarryStep::SetUp();
    if (const CF_PiePlace* pie = CF_CookApplePieCtrl::Instance()->piePlace.get()) tarCherry = pie->cherry;
    if (tarCherry) tarCherry->gameObject()->SetActive(false);
}

void CF_A_Cherry::OnTouchDrag() {
    if (!canTouch || !hitColl2D || !tarCherry) return;
    if (!hitColl2D->bounds().Contains(eng::Vector2(tarCherry->position()))) return;
    // Finger and movement are released first, so the holder stays put during the drop.
    LetGoOfFinger();
    canMove = false;
    DropCherry();
}

void CF_A_Cherry::DropCherry() {
    eng::Transform* held = FindHelper::FindChild(transform(), "cherry");
    eng::Transform* cherry = tarCherry.get();
    // The resting place must be read before the cherry is moved up to the held one, as both tweens
    // lead back to it.
    const eng::Vector3 spot = cherry->localPosition();
    if (held) {
        cherry->set_position(held->position());
        held->gameObject()->SetActive(false);
    }
    cherry->gameObject()->SetActive(true);
    eng::DOLocalMoveX(cherry, spot.x, kDropSeconds).SetEase(eng::Ease::Linear);
    eng::Ref<CF_A_Cherry> self(this);
    eng::DOLocalMoveY(cherry, spot.y, kDropSeconds).SetEase(eng::Ease::InQuad).OnComplete([self] {
        // The step ends only when the cherry has landed.
        if (self) self->Finished();
    });
}
