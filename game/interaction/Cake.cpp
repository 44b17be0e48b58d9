/*
 * Turns a finished bake into a separate cake and readies the mould for another. Made does the
 * split, and RebuildReset adds an enabled touch box to the emptying done by Cup.
 */
#include "game/interaction/Cake.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "game/framework/FindHelper.h"

void Cake::RebuildReset() {
    Cup::RebuildReset();
    if (eng::BoxCollider* box = this_Coll()) box->set_enabled(true);
}

void Cake::Made() {
    eng::Transform* cake = FindHelper::FindChild(transform(), "cake");
    if (!cake) return;
    // The copy is made before the original leaves, so the mould keeps a "cake" child for the next
    // call to find.
    eng::GameObject* next = eng::Instantiate(cake->gameObject(), cake->parent());
    next->set_name("cake");
    next->transform()->SetParent(transform(), false);
    cake->SetParent(transform()->parent(), false);
    // Both now share a parent, so the mould's local position puts the cake exactly where the mould
    // stands.
    cake->set_localPosition(transform()->localPosition());
    if (auto* group = cake->gameObject()->GetComponent<eng::SortingGroup>())
        if (const auto* mine = GetComponent<eng::SortingGroup>()) group->sortingOrder = mine->sortingOrder;
    cake->gameObject()->SetActive(true);
    if (canRebuild) {
        transform()->set_localScale({0, 0, 0});
        RebuildAndInVessel();
    } else {
        eng::Destroy(gameObject());
    }
}

void Cake::Reflect(eng::FieldTable<Cake>& t) { t.Inherit<Cup>(); }
