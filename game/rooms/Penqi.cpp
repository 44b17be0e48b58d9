/*
 * Extends the drop handling of DragTrue: once the base class has done its part, a downward ray
 * from the drop point hands index to the ChangeColor of each collider it meets.
 */
#include "game/rooms/Penqi.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "game/rooms/ChangeColor.h"

Penqi::Penqi() { soundType = SoundType::penqi; }

void Penqi::HitVessel(const eng::Vector2& rayOrigin) {
    DragTrue::HitVessel(rayOrigin);
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll(rayOrigin, {0, -1}))
        if (auto* car = hit.collider ? hit.collider->GetComponent<ChangeColor>() : nullptr) car->Change(index);
}

void Penqi::Reflect(eng::FieldTable<Penqi>& t) { t.Inherit<DragTrue>().Field("index", &Penqi::index); }
