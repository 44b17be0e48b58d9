/*
 * Joins a finished candy to a waiting stick, animates it into place and turns the stick into a
 * working Cottoncandy component.
 */
#include "game/rooms/SugarManager.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/rooms/ClickCreat.h"
#include "game/rooms/Cottoncandy.h"

void SugarManager::Opinion() {
    if (!cottoncandy || !rod) return;
    eng::Transform* candy = cottoncandy->transform();
    // Reparented before the move, so distancd is an offset in the stick's own space.
    candy->SetParent(rod->transform(), true);
    eng::Ref<SugarManager> self(this);
    eng::DOLocalMove(candy, distancd, kFlySeconds).OnComplete([self] {
        // The spinner is the stand's touch area: shut until the next stick opens it again.
        if (self && self->tang)
            if (auto* box = self->tang->GetComponent<eng::BoxCollider>()) box->set_enabled(false);
    });
    candy->set_localRotation(eng::Quaternion(1, 0, 0, 0));
    if (auto* stick = rod->GetComponent<Cottoncandy>()) {
        stick->index = index;
        stick->set_enabled(true);
    }
    // Cleared at once, not on landing, so another call cannot join the same pair twice.
    cottoncandy.Reset();
    rod.Reset();
}

void SugarManager::Reflect(eng::FieldTable<SugarManager>& t) {
    t.Field("tang", &SugarManager::tang).Field("distancd", &SugarManager::distancd);
}
