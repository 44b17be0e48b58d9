/*
 * Grows the garnish on the plate while the item is held over the board. SetUp brings the garnish
 * to scale zero and stops the emission, presses and releases switch the emission on and off, and
 * OnTouchDrag adds scale until it reaches 1, then lets go of the finger and calls Finished.
 */
#include "game/quest/CF_S_Cai.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/quest/CF_CookSteakCtrl.h"

void CF_S_Cai::Reflect(eng::FieldTable<CF_S_Cai>& t) {
    t.Inherit<CF_CarryStep>();
    t.Field("speed", &CF_S_Cai::speed);
}

void CF_S_Cai::SetUp() {
    CF_CarryStep::SetUp();
    par.Reset(GetComponentInChildren<eng::ParticleSystem>());
    if (par) rateOverTime = par->rateOverTime;
    if (const CF_SteakPlace* plate = CF_CookSteakCtrl::Instance()->steakPlace.get()) caiTf = plate->cai;
    if (caiTf) {
        caiTf->set_localScale({0, 0, 0});
        caiTf->gameObject()->SetActive(true);
    }
    SetRate(0);
}

void CF_S_Cai::SetRate(float rate) {
    if (par) par->rateOverTime = rate;
}

void CF_S_Cai::MouseDown() {
    CF_CarryStep::MouseDown();
    if (par) par->Play();
    SetRate(rateOverTime);
}

void CF_S_Cai::MouseUp() {
    SetRate(0);
    CF_CarryStep::MouseUp();
}

void CF_S_Cai::OnTouchDrag() {
    if (!canTouch || !caiTf || !hitColl2D) return;
    // The item's own collider has to overlap the board; where the finger is does not matter.
    if (!CF_CookSteakCtrl::Instance()->BoardArea().Intersects(hitColl2D->bounds())) return;
    const float s = caiTf->localScale().x;
    if (s < 1) {
        // At a speed of 0.4, growing from 0 takes 2.5 seconds. A step may overshoot, say from 0.99
        // to 1.01; the next call over the board then sets exactly 1 and finishes.
        const float grown = s + speed * eng::Time::deltaTime();
        caiTf->set_localScale({grown, grown, grown});
        return;
    }
    caiTf->set_localScale({1, 1, 1});
    LetGoOfFinger();
    canMove = false;
    Finished();
}
