/*
 * Creates a pooled item on touch and passes the finger to it. OnDown calls CreateItem, which
 * places the item at the touch point, and HandOver, which waits until the item is initialised. The
 * finger then moves from the spawner to the item, or the item is dropped if that fails.
 * onCreateSth runs after either outcome.
 */
#include "game/kit/DragToCreateSth.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/TouchFrame.h"

namespace {
// The new item starts this far in front of the spawner, so it is drawn and hit above it.
constexpr float kCreatedZOffset = 10;
}  // namespace

void DragToCreateSth::Start() { StartSpawner(); }

void DragToCreateSth::StartSpawner() { MyOnTouchDown.Add(this, [this] { OnDown(); }); }

void DragToCreateSth::OnDown() {
    if (Goods* item = CreateItem()) HandOver(item);
}

Goods* DragToCreateSth::CreateItem() {
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(toCreate_Obj);
    if (!prefab) {
        eng::Debug::LogWarning("DragToCreateSth on " + gameObject()->name() + ": no template \"" + toCreate_Obj +
                               "\"");
        return nullptr;
    }
    eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf();
    eng::GameObject* go = GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, startTouchPos_W,
                                                                   eng::Quaternion(1, 0, 0, 0), root);
    go->SetActive(true);
    Goods* item = go->GetComponent<Goods>();
    if (!item) {
        eng::Debug::LogWarning("DragToCreateSth on " + gameObject()->name() + ": \"" + toCreate_Obj +
                               "\" has no Goods");
        // An instance that cannot be dragged goes back to the pool, so it is not left lying in the
        // scene.
        GameObjectPool::Instance()->MyDestory(go);
        return nullptr;
    }
    eng::Vector3 local = go->transform()->localPosition();
    // Smaller z is nearer the viewer here: a local z of 5 becomes -5.
    local.z -= kCreatedZOffset;
    go->transform()->set_localPosition(local);
    item->canRebuild = false;
    return item;
}

void DragToCreateSth::HandOver(Goods* item) {
    // The wait may outlast the spawner or the item, so the lambdas hold Refs and test them instead
    // of keeping raw pointers.
    eng::Ref<DragToCreateSth> self(this);
    eng::Ref<Goods> made(item);
    // A new item initialises on its first frame; a pooled one already has. An item that dies or is
    // switched off before then ends the wait without a hand-over.
    auto ready = [made] { return !made || !made->gameObject()->activeInHierarchy() || made->isInit; };
    auto handOver = [self, made] {
        if (!self || !made || !made->gameObject()->activeInHierarchy()) return;
        TouchFrame* frame = TouchFrame::Instance();
        // The finger may have lifted during the wait, which leaves FingerID negative, or the frame
        // may refuse the item; both cases drop the item where it is.
        if (self->FingerID < 0 || !frame->AddTouchItem_Down(made.get(), self->FingerID)) {
            made->HitVessel();
        } else {
            // The spawner lets go only after the item has taken the finger, so a refused hand-over
            // leaves the spawner's own touch in place.
            frame->RemoveTouchItem_Up(self.get());
        }
        if (self->onCreateSth) self->onCreateSth();
    };
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeUntil(handOver, ready));
}

void DragToCreateSth::Reflect(eng::FieldTable<DragToCreateSth>& t) {
    t.Inherit<TouchItem>();
    t.Field("toCreate_Obj", &DragToCreateSth::toCreate_Obj);
}
