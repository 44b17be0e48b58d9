/*
 * Adds scattered extra items to the base spawner's touch. StartSpawner measures the spread and
 * subscribes to touch down; each touch then makes dropCount items through CreateItem, and each
 * item waits until it is initialised before HitVessel drops it from a random point beside the
 * spawner.
 */
#include "game/kit/Aut_DragToCreate.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Goods.h"

void Aut_DragToCreate::StartSpawner() {
    DragToCreateSth::StartSpawner();
    // The collider's size is local, so the world scale converts it: size 2 at scale 1.5 gives 1.5
    // to each side. Without a collider the half width stays as it was, 0 by default, and the drops
    // start at the spawner's own x.
    if (eng::BoxCollider* box = this_Coll()) collHalfWidth = box->size().x * transform()->lossyScale().x / 2;
    MyOnTouchDown.Add(this, [this] { DropExtras(); });
}

void Aut_DragToCreate::DropExtras() {
    for (int i = 0; i < dropCount; ++i)
        if (Goods* item = CreateItem()) DropBeside(item);
}

void Aut_DragToCreate::DropBeside(Goods* item) {
    const eng::Vector3 at = transform()->position();
    const eng::Vector2 from{at.x + eng::Random::Range(-collHalfWidth, collHalfWidth), at.y};
    eng::Ref<Goods> made(item);
    // A new item initialises on its first frame; one that dies or is switched off first is left be.
    auto ready = [made] { return !made || !made->gameObject()->activeInHierarchy() || made->isInit; };
    // The wait also ends for an item that is gone or inactive, so both are tested again before the
    // drop.
    auto drop = [made, from] {
        if (made && made->gameObject()->activeInHierarchy()) made->HitVessel(from);
    };
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeUntil(drop, ready));
}

void Aut_DragToCreate::Reflect(eng::FieldTable<Aut_DragToCreate>& t) {
    t.Inherit<DragToCreateSth>();
    t.Field("dropCount", &Aut_DragToCreate::dropCount);
}
