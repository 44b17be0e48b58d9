#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

// The pie board of the apple-pie kitchen: the dough, the heaps and pieces the steps lay on it, and
// the crust pictures the fire bakes. Its own box is the board, "dropColl" the pouring area.
class CF_PiePlace : public eng::MonoBehaviour {
public:
    eng::Ref<eng::BoxCollider2D> coll2D;
    eng::Ref<eng::BoxCollider2D> dropColl;
    eng::Ref<eng::Transform> mian;
    eng::Ref<eng::Transform> flour;
    eng::Ref<eng::Transform> sugar;
    std::vector<eng::Ref<eng::Transform>> butters;
    std::vector<eng::Ref<eng::Transform>> apples_Put;
    eng::Ref<eng::GameObject> mian1_sheng;
    eng::Ref<eng::GameObject> mian2_sheng;
    eng::Ref<eng::GameObject> mian1_shu;
    eng::Ref<eng::GameObject> mian2_shu;
    eng::Ref<eng::GameObject> liao;
    eng::Ref<eng::Transform> cherry;

    void Awake() override;

    static void Reflect(eng::FieldTable<CF_PiePlace>& t);
};
