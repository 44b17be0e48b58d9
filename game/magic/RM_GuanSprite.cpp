/*
 * Makes the jar's first child peek out and duck back on a click. Start takes the child's scene
 * height as the raised one and lowers it by kDuck; PlayAnim moves it between the two, and isFin
 * keeps a second peek from starting meanwhile.
 */
#include "game/magic/RM_GuanSprite.h"

#include "engine/core/FieldTable.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/MyUtil.h"

void RM_GuanSprite::Reflect(eng::FieldTable<RM_GuanSprite>& t) { t.Inherit<Toys>(); }

void RM_GuanSprite::Start() {
    Toys::Start();
    if (transform()->childCount() > 0) sprTf.Reset(transform()->GetChild(0));
    if (!sprTf) return;
    upLPosY = sprTf->localPosition().y;
    MyUtil::SetLocalY(sprTf.get(), upLPosY - kDuck);
    MyOnTouchClick.Add(this, [this] {
        if (isFin) CoroutineUtils::StartCoroutine_z(PlayAnim());
    });
}

// On the shared host, so a peek finishes even if the jar is hidden meanwhile.
eng::Routine RM_GuanSprite::PlayAnim() {
    eng::Ref<RM_GuanSprite> self(this);
    eng::Ref<eng::Transform> spr = sprTf;
    isFin = false;
    const float up = upLPosY;
    eng::DOLocalMoveY(spr.get(), up, 0.3f).SetEase(eng::Ease::OutBack);
    // Covers 0.3 s of rising and 1 s of staying up.
    co_await eng::WaitForSeconds(1.3f);
    if (!spr) co_return;
    eng::DOLocalMoveY(spr.get(), up - kDuck, 0.3f).SetEase(eng::Ease::InBack);
    // The duck takes 0.3 s, so a click counts again 0.4 s after it ends.
    co_await eng::WaitForSeconds(0.7f);
    if (self) self->isFin = true;
}
