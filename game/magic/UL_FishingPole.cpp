/*
 * Swings the rope between its authored z angle and straight. Start records that angle and hooks
 * the touch and the entering and leaving of a vessel; all three go through TurnRope, which keeps a
 * single tween.
 */
#include "game/magic/UL_FishingPole.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/framework/FindHelper.h"

void UL_FishingPole::Start() {
    Toys::Start();
    ropeTf.Reset(FindHelper::FindChild(transform(), "rope"));
    if (!ropeTf) {
        eng::Debug::LogWarning("UL_FishingPole on " + gameObject()->name() + ": no \"rope\" below it");
        // No handler is added without a rope, so TurnRope can rely on ropeTf.
        return;
    }
    // Read before any swing turns the rope, because this is the angle a hand brings back.
    ropeStartEulerZ = ropeTf->localEulerAngles().z;
    MyOnTouchDown.Add(this, [this] {
        if (ropeTf->localEulerAngles().z != 0) TurnRope(0);
    });
    onInVessel.Add(this, [this](Vessel* vessel) {
        if (IsHand(vessel)) TurnRope(ropeStartEulerZ);
    });
    onOutVessel.Add(this, [this](Vessel* vessel) {
        if (IsHand(vessel)) TurnRope(0);
    });
}

bool UL_FishingPole::IsHand(const Vessel* vessel) { return dynamic_cast<const CharaHandVessel*>(vessel) != nullptr; }

void UL_FishingPole::TurnRope(float z) {
    // Otherwise a swing still running would pull the rope towards its own angle at the same time.
    ropeRotateTween.Kill();
    ropeRotateTween = eng::DOLocalRotate(ropeTf.get(), {0, 0, z}, kSwingSeconds).SetEase(eng::Ease::OutBack);
}

void UL_FishingPole::Reflect(eng::FieldTable<UL_FishingPole>& t) { t.Inherit<Toys>(); }
