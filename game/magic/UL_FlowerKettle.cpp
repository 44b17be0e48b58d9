#include "game/magic/UL_FlowerKettle.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Topple.h"
#include "game/kit/Aut_Flower.h"
#include "game/kit/Aut_FlowerLand.h"

void UL_FlowerKettle::Start() {
    Aut_FlowerTool::Start();
    topple.Reset(GetComponent<Topple>());
    if (topple) hitEnum = topple->hitEnum;
}

void UL_FlowerKettle::OnReport(eng::BoxCollider* hit) {
    // One pour can report several markers at once; only the first is watered.
    if (!topple || topple->hitEnum.empty()) return;
    if (Water(hit->gameObject())) Rest();
}

bool UL_FlowerKettle::Water(eng::GameObject* target) {
    if (auto* plant = target->GetComponent<Aut_Flower>()) {
        // At most one of the two applies: a growing plant blooms, a seedling starts growing.
        plant->CreatFlower(FlowerStates::grown);
        plant->CreatFlower(FlowerStates::growing);
        return true;
    }
    if (auto* land = target->GetComponent<Aut_FlowerLand>()) {
        land->CreatFlower(FlowerStates::seeding);
        return true;
    }
    return false;
}

void UL_FlowerKettle::Rest() {
    topple->hitEnum.clear();
    eng::Ref<UL_FlowerKettle> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self && self->topple) self->topple->hitEnum = self->hitEnum;
        },
        kRestSeconds));
}

void UL_FlowerKettle::Reflect(eng::FieldTable<UL_FlowerKettle>& t) { t.Inherit<Aut_FlowerTool>(); }
