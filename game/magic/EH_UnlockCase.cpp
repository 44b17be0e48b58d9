/*
 * Lets one quest item open a case, with the item's stored state as the lasting record. Start sets
 * lock and case to opposite states: while one can be used, the other cannot. A drop shuts the lock
 * and slides the key to the first child, and KeyArrived then uses up the key and opens the case.
 */
#include "game/magic/EH_UnlockCase.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"
#include "game/kit/ToyCollect.h"

void EH_UnlockCase::Reflect(eng::FieldTable<EH_UnlockCase>& t) {
    t.Inherit<Vessel>();
    t.Field("openCloseShelf", &EH_UnlockCase::openCloseShelf);
}

std::optional<LToolsEnum> EH_UnlockCase::Key() { return LToolStates::ToolOf(Mytitle); }

void EH_UnlockCase::Start() {
    Vessel::Start();
    const auto key = Key();
    // Later steps use the case, the first child and the value of Key() without a check, so a lock
    // that lacks any of them is shut here.
    if (!key || !openCloseShelf || transform()->childCount() == 0) {
        eng::Debug::LogError("EH_UnlockCase " + gameObject()->name() + ": title " + eng::EnumName(Mytitle) +
                             " names no quest item, or the lock has no case or no keyhole");
        SetVesselCanUse(false);
        return;
    }
    const bool unlocked = LToolStates::Get(*key) == LToolStatesEnum::WasUsed;
    openCloseShelf->SetCanUse(unlocked);
    SetVesselCanUse(!unlocked);
}

// The key and the lock are shut at once: a key picked up again mid-slide would fly back into a
// bar that no longer holds it, and a second drop would run the unlocking twice.
void EH_UnlockCase::HowDoInVessel(Goods* key, const eng::Vector3&) {
    if (!key) return;
    key->SetCanDrag(false);
    SetVesselCanUse(false);
    key->moveX_Tween.Kill();
    key->moveY_Tween.Kill();
    key->move_Tween.Kill();
    eng::Ref<EH_UnlockCase> self(this);
    eng::Ref<Goods> moving(key);
    // The target is a local position, so the key meets the keyhole only while it is parented to
    // this lock.
    key->move_Tween = eng::DOLocalMove(key->transform(), transform()->GetChild(0)->localPosition(), kSlideSeconds)
                          .OnComplete([self, moving] {
                              // Either object may be gone when the slide ends, so both references
                              // are tested.
                              if (self && moving) self->KeyArrived(moving.get());
                          });
}

void EH_UnlockCase::KeyArrived(Goods* key) {
    const auto* proxy = dynamic_cast<const ToyCollect*>(key);
    // The dropped proxy's own item counts first; the title is the fallback, and Start shut the
    // lock if it named none.
    const LToolsEnum item = proxy ? proxy->lToolsEnum : *Key();
    // The key leaves the lock before it is pooled, so the lock does not keep counting it.
    if (key->parentVessel.get() == this) GetOutVessel(key);
    GameObjectPool::Instance()->MyDestory(key->gameObject());
    LToolStates::Set(item, LToolStatesEnum::WasUsed);
    openCloseShelf->SetCanUse(true);
    if (eng::GameObject* smoke = MyGlobal::Instance()->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, transform()->GetChild(0)->position());
    openCloseShelf->ChangeState(true);
}
