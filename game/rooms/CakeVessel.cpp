/*
 * Drives baking from taps on the two door buttons that Start looks up under the parent. A tap on
 * the open door finds the mould inside, locks both buttons and starts Bake, which waits, makes the
 * cake, puffs smoke and unlocks them. The lock lasts from OnDoorShut to the end of Bake, so each
 * path out between them has to release it.
 */
#include "game/rooms/CakeVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Waits.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/MyCollButton.h"

namespace {

// Gives null when the cupboard, the door or its button is missing; Start then leaves that door
// unhooked.
MyCollButton* DoorButton(eng::Transform* cupboard, const char* name) {
    eng::Transform* door = cupboard ? FindHelper::FindChild(cupboard, name) : nullptr;
    return door ? door->gameObject()->GetComponent<MyCollButton>() : nullptr;
}

}  // namespace

void CakeVessel::Start() {
    Vessel::Start();
    eng::Transform* cupboard = transform()->parent();
    if (!cupboard) return;
    closeShelf.Reset(cupboard->gameObject()->GetComponent<OpenCloseShelf>());
    if (MyCollButton* open = DoorButton(cupboard, "Opened")) {
        opened_Obj.Reset(open->gameObject());
        open->OnPressClick.Add(this, [this] { OnDoorShut(); });
    }
    if (MyCollButton* shut = DoorButton(cupboard, "Closed")) {
        closed_Obj.Reset(shut->gameObject());
        shut->OnPressClick.Add(this, [this] { OnDoorOpen(); });
    }
}

void CakeVessel::OnDoorShut() {
    if (!ishave) return;
    Cake* mould = GetComponentInChildren<Cake>(true);
    if (!mould) return;
    DisableCakeCollider();
    cake.Reset(mould);
    SetDoorUsable(false);
    // An empty mould has nothing to bake, so the lock just taken is released at once instead of
    // after the wait.
    if (mould->isEmpty) {
        SetDoorUsable(true);
        return;
    }
    CoroutineUtils::StartCoroutine_z(Bake(this));
}

void CakeVessel::OnDoorOpen() {
    if (transform()->childCount() > 1) DisableCakeCollider();
}

void CakeVessel::DisableCakeCollider() {
    // The code below reads the child at index 1, so at least two children are needed.
    if (transform()->childCount() < 2) return;
    eng::Transform* baked = FindHelper::FindChild(transform()->GetChild(1), "cake");
    if (!baked) return;
    if (auto* box = baked->gameObject()->GetComponent<eng::BoxCollider>()) box->set_enabled(false);
}

void CakeVessel::SetDoorUsable(bool usable) {
    doorUsable_ = usable;
    for (const auto& door : {opened_Obj, closed_Obj})
        if (door)
            if (auto* button = door->GetComponent<MyCollButton>()) button->canClick = usable;
}

eng::Routine CakeVessel::Bake(eng::Ref<CakeVessel> self) {
    co_await eng::WaitForSeconds(kBakeSeconds);
    // The oven may be destroyed during the wait; the routine holds only a Ref and checks it before
    // touching the object. The cake is checked separately: if it has gone, the smoke and the
    // unlocking still happen.
    if (!self) co_return;
    if (self->cake) {
        MyFlurry::LogEvent("餐厅烤蛋糕的次数");
        self->cake->Made();
    }
    MyGlobal* global = MyGlobal::Instance();
    if (const eng::GameObject* smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, self->transform()->position(), global->ActiveScene_Tf());
    self->SetDoorUsable(true);
}

void CakeVessel::Reflect(eng::FieldTable<CakeVessel>& t) { t.Inherit<Vessel>().Field("ishave", &CakeVessel::ishave); }
