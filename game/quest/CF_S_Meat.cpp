/*
 * Lands the meat on its plate: once put, it scales to 1 while CF_Flight carries it to endLPos, and
 * the landing plays the stars and ends the step.
 */
#include "game/quest/CF_S_Meat.h"

#include "engine/core/FieldTable.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/quest/CF_CookSteakCtrl.h"
#include "game/quest/CF_Flight.h"
#include "game/quest/CF_Recipe.h"

void CF_S_Meat::Reflect(eng::FieldTable<CF_S_Meat>& t) {
    t.Inherit<CF_PutStep>();
    t.Field("shadowSR", &CF_S_Meat::shadowSR);
}

eng::Bounds2D CF_S_Meat::TargetArea() const { return CF_CookSteakCtrl::Instance()->BoardArea(); }

void CF_S_Meat::PutMeat() {
    // The pose passed below has no rotation, so Fly will not touch z; it is set here instead.
    MyUtil::SetLocalZ(transform(), 0);
    eng::DOScale(transform(), 1.0f, kGrowSeconds);
    eng::Ref<CF_S_Meat> self(this);
    CF_Flight::Fly(transform(), transform()->localPosition(), {endLPos, std::nullopt, {1, 1, 1}}, 0, nullptr, [self] {
        if (!self) return;
        // The fade is started but not awaited, so onFin goes out while the shadow is still
        // appearing.
        if (self->shadowSR) eng::DOFade(self->shadowSR.get(), 1, kGrowSeconds);
        CF_Recipe::PlayStepStars(self.get());
        self->onFin.Invoke();
    });
}
