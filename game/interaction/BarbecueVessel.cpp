/*
 * Gives each food placed on the grill a smoke effect and keeps one sound loop going until the last
 * food leaves. Both are driven by the vessel's child events, hooked up in Start after the base has
 * run. The smoke hangs on the food, so it travels along when the food is taken off, while the loop
 * belongs to the grill through sourceItem.
 */
#include "game/interaction/BarbecueVessel.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Food.h"
#include "game/interaction/MyGlobal.h"

namespace {

// Only active children count, so smoke switched off by a respawn does not stop a new one from
// being made. The name is matched as a part of the child's name, so a longer name containing it
// also counts.
bool HasSmoke(const eng::Transform* food, const std::string& smokeName) {
    for (const eng::Transform* c : food->children())
        if (c->gameObject()->activeSelf() && c->gameObject()->name().find(smokeName) != std::string::npos) return true;
    return false;
}

}  // namespace

void BarbecueVessel::Reflect(eng::FieldTable<BarbecueVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("soundType", &BarbecueVessel::soundType);
}

void BarbecueVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* g) { OnAdded(g); });
    onChildRemoved.Add(this, [this](Goods* g) { OnRemoved(g); });
}

void BarbecueVessel::OnAdded(Goods* item) {
    auto* food = dynamic_cast<Food*>(item);
    if (!food) return;
    const eng::GameObject* smoke = MyGlobal::Instance()->HotSmoke_Effect();
    if (smoke && !HasSmoke(food->transform(), smoke->name())) {
        const eng::BoxCollider* box = food->this_Coll();
        const eng::Vector3 at = box ? box->bounds().center : food->transform()->position();
        eng::Ref<eng::GameObject> made(GameObjectPool::Instance()->CreateObject(
            smoke->name(), smoke, at, glm::identity<eng::Quaternion>(), food->transform()));
        // The handler keeps a Ref, as the smoke object may be destroyed before the food respawns.
        food->onFoodRebuild.Add(this, [made](Food*) {
            if (made) made->SetActive(false);
        });
    }
    if (!sourceItem) sourceItem = AudioManager::Instance()->PlaySound(soundType, true);
}

void BarbecueVessel::OnRemoved(Goods* item) {
    // Items other than food never touch the loop, and neither does a removal that leaves something
    // on the grill.
    if (!dynamic_cast<Food*>(item) || itemCount > 0) return;
    // The player may have been stopped or reused meanwhile: the handle is cleared either way.
    if (sourceItem && sourceItem->audioname == eng::EnumName(soundType)) AudioManager::Instance()->StopSound(sourceItem);
    sourceItem = AudioSourceItemHandle();
}
