/*
 * Turns the number of open eyes into a target height for the gate and a locked or usable cell.
 * Start subscribes to the eyes and runs OnEyeMove once, so the gate also matches them at the
 * outset. MoveGate travels at constant speed and calls back on arrival, and lockedByGate_ carries
 * the locked items over to the next unlock.
 */
#include "game/magic/DG_PrisonGate.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void DG_PrisonGate::Start() {
    for (const eng::Ref<DG_GuardEyeItem>& eye : eyes)
        if (eye) eye->oneyeMove.Add(this, [this] { OnEyeMove(); });
    OnEyeMove();
}

void DG_PrisonGate::OnEyeMove() {
    if (!gateTf) return;
    int open = 0;
    for (const eng::Ref<DG_GuardEyeItem>& eye : eyes) open += eye && eye->isOpened;
    // The old move goes first, or its arrival callback could still lock the cell or hide the gate
    // after the eyes have changed.
    gateMoveYTween.Kill();
    gateTf->gameObject()->SetActive(true);
    switch (open) {
        case 2:
            // Unlocks as the gate sets off, while the two lower heights lock only on arrival.
            SetPrisonCanPut(true);
            MoveGate(kOpenY, [this] { gateTf->gameObject()->SetActive(false); });
            break;
        case 1: MoveGate(kHalfOpenY, [this] { SetPrisonCanPut(false); }); break;
        case 0: MoveGate(0, [this] { SetPrisonCanPut(false); }); break;
        default: break;
    }
}

void DG_PrisonGate::MoveGate(float toY, const std::function<void()>& arrived) {
    const float distance = std::abs(gateTf->localPosition().y - toY);
    if (gateMoveSpeed <= 0 || distance <= 0) {
        eng::Vector3 p = gateTf->localPosition();
        p.y = toY;
        gateTf->set_localPosition(p);
        arrived();
        return;
    }
    // Distance over speed gives the seconds: from 6 down to 1.06 at speed 1 takes 4.94 s.
    gateMoveYTween = eng::DOLocalMoveY(gateTf.get(), toY, distance / gateMoveSpeed)
                         .SetEase(eng::Ease::Linear)
                         .OnComplete(arrived);
}

void DG_PrisonGate::SetPrisonCanPut(bool canUse) {
    if (!prisonVessel) return;
    prisonVessel->SetVesselCanUse(canUse);
    if (canUse) {
        for (const eng::Ref<TouchItem>& item : lockedByGate_)
            if (item) item->SetCanDrag(true);
        lockedByGate_.clear();
        return;
    }
    for (TouchItem* item : prisonVessel->gameObject()->GetComponentsInChildren<TouchItem>()) {
        if (!item->canTouch) continue;
        item->SetCanDrag(false);
        lockedByGate_.emplace_back(item);
    }
}

void DG_PrisonGate::Reflect(eng::FieldTable<DG_PrisonGate>& t) {
    t.Field("gateTf", &DG_PrisonGate::gateTf)
        .Field("gateMoveSpeed", &DG_PrisonGate::gateMoveSpeed)
        .Field("prisonVessel", &DG_PrisonGate::prisonVessel)
        .Field("eyes", &DG_PrisonGate::eyes);
}
