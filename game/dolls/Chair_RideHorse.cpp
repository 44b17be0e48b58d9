/*
 * Hides the rider's "LLeg" object on the seat and shows it again on removal, with BackBan and
 * BackScene doing the same for tray trips. Chair::Start runs first, so the ordinary sitting
 * handlers stay in place.
 */
#include "game/dolls/Chair_RideHorse.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/IChara.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Goods.h"

void Chair_RideHorse::Start() {
    Chair::Start();
    onChildAddedFin.Add(this, [](Goods* g) { ShowLeftLeg(g, false); });
    onChildRemoved.Add(this, [](Goods* g) { ShowLeftLeg(g, true); });
}

void Chair_RideHorse::BackBan(Goods* chara) { ShowLeftLeg(chara, true); }

void Chair_RideHorse::BackScene(Goods* chara) { ShowLeftLeg(chara, false); }

void Chair_RideHorse::ShowLeftLeg(Goods* item, bool show) {
    // Null items and items without IChara are left alone.
    if (!item || !item->GetComponent<IChara>()) return;
    if (eng::Transform* leg = FindHelper::FindChild(item->transform(), "LLeg")) leg->gameObject()->SetActive(show);
}

void Chair_RideHorse::Reflect(eng::FieldTable<Chair_RideHorse>& t) { t.Inherit<Chair>(); }
