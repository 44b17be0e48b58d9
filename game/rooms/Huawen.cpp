/*
 * Casts a ray straight down from the drop point once the base class has handled the drop, and
 * passes each plain cake it meets to Decorate, which renames it, adds smoke and swaps its picture.
 */
#include "game/rooms/Huawen.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"

void Huawen::HitVessel(const eng::Vector2& rayOrigin) {
    Toys::HitVessel(rayOrigin);
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll(rayOrigin, {0, -1}))
        if (hit.collider && hit.collider->gameObject()->name() == kPlainCake) Decorate(hit.collider->gameObject());
}

void Huawen::Decorate(eng::GameObject* cake) {
    // Renamed at once, so a cake met twice by the same ray through two colliders is decorated only
    // once.
    cake->set_name(kDecoratedCake);
    MyGlobal* global = MyGlobal::Instance();
    if (const eng::GameObject* smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, transform()->position(), global->ActiveScene_Tf());
    if (auto* picture = cake->GetComponent<eng::SpriteRenderer>()) picture->set_sprite(target.sprite, target.name);
}

void Huawen::Reflect(eng::FieldTable<Huawen>& t) {
    t.Inherit<Toys>();
    t.Field("target", &Huawen::target);
}
