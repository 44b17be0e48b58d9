/*
 * Keeps the per-title lists of body parts that the hover tests use. Awake enters each part once,
 * and Registered drops dead entries whenever a list is fetched.
 */
#include "game/interaction/CharaVessel.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/Goods.h"

void CharaVessel::Awake() {
    Vessel::Awake();
    // Pruned first: a dead entry may carry this part's address from an earlier object.
    auto& list = Registered(Mytitle);
    if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

std::vector<eng::Ref<CharaVessel>>& CharaVessel::Registered(_MyTitleEnum title) {
    // Taken by reference, so the pruning and whatever callers do to the result change the shared
    // list itself.
    auto& list = DontDestory::AllCharaVesselDic[title];
    std::erase_if(list, [](const eng::Ref<CharaVessel>& v) { return !v; });
    return list;
}

bool CharaVessel::PointInItem(Goods* item, const eng::Vector3& point) {
    const eng::BoxCollider* box = item->this_Coll();
    // An item without a touch box contains no point.
    return box && MyUtil::Contains_IgnoreZ(box->bounds(), point);
}

void CharaVessel::Reflect(eng::FieldTable<CharaVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("canHitVessel", &CharaVessel::canHitVessel);
}
