#include "game/rooms/Chanzi.h"

#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"

void Chanzi::HitVessel(const eng::Vector2& rayOrigin) {
    Toys::HitVessel(rayOrigin);
    // The drop search is not re-entered before it returns, so the hit list can be kept.
    static std::vector<eng::RaycastHit2D> hits;
    eng::Physics2D::RaycastNonAlloc(rayOrigin, {0, -1}, hits);
    for (const eng::RaycastHit2D& hit : hits) {
        eng::Transform* heap = hit.collider->transform();
        if (heap->gameObject()->name() == kDroppingsName && heap->parent() != transform()) Scoop(heap);
    }
}

void Chanzi::Scoop(eng::Transform* heap) {
    heap->SetParent(transform());
    heap->set_localPosition(kOnBlade);
    MyGlobal* global = MyGlobal::Instance();
    if (eng::GameObject* smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, transform()->position(), global->ActiveScene_Tf());
}

void Chanzi::RebuildReset() {
    Toys::RebuildReset();
    // What it carries is thrown away with it; the shovel has no children of its own.
    for (eng::Transform* child : transform()->children()) eng::Destroy(child->gameObject());
}

void Chanzi::Reflect(eng::FieldTable<Chanzi>& t) { t.Inherit<Toys>(); }
