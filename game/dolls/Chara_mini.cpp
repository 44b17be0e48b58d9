/*
 * Makes a mini figure behave as a Goods whose pick-up, dragging and dropping are handed to its
 * MiniPlayItem. The figure also offers its child vessels, grouped by title, through a map built on
 * demand.
 */
#include "game/dolls/Chara_mini.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/CharaVessel.h"

Chara_mini::Chara_mini() {
    using T = _MyTitleEnum;
    hitTitles = {T::ground_mini, T::groundVessel_mini, T::rock_mini, T::chair_mini, T::justCharacter_mini};
    hitCharaTitles.clear();
}

CharaVesselDic& Chara_mini::ChildCharaVesselDic() {
    // Once filled, the map is kept, so vessels added later are not found. An empty one is rebuilt
    // on each call.
    if (!childCharaVesselDic_.empty()) return childCharaVesselDic_;
    // Only direct children are searched, and each gives at most one vessel.
    for (eng::Transform* child : transform()->children())
        if (CharaVessel* v = child->gameObject()->GetComponent<CharaVessel>())
            childCharaVesselDic_[v->Mytitle].emplace_back(v);
    return childCharaVesselDic_;
}

void Chara_mini::InitAll() {
    mini.Hook(*this);
    Goods::InitAll();
}

void Chara_mini::MouseDown() {
    Goods::MouseDown();
    mini.PickUp(*this);
}

void Chara_mini::SetPosition(const eng::Vector3& posW) { mini.Follow(*this, posW); }

void Chara_mini::DropInGroundLine(const eng::Vector2& p) { mini.Drop(*this, p); }

void Chara_mini::Reflect(eng::FieldTable<Chara_mini>& t) { t.Inherit<Goods>(); }
