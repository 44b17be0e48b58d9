#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

// The plate of the steak kitchen: the raw and the cooked meat and the toppings the steps add. Its own
// box is the plate, "dropColl" the pouring area.
class CF_SteakPlace : public eng::MonoBehaviour {
public:
    eng::Ref<eng::BoxCollider2D> coll2D;
    eng::Ref<eng::BoxCollider2D> dropColl;
    eng::Ref<eng::GameObject> sheng;
    eng::Ref<eng::GameObject> shu;
    eng::Ref<eng::GameObject> jiang;
    eng::Ref<eng::GameObject> cu;
    eng::Ref<eng::GameObject> xi;
    eng::Ref<eng::Transform> cai;
    std::vector<eng::Ref<eng::Transform>> berriesTf;

    void Awake() override;

    static void Reflect(eng::FieldTable<CF_SteakPlace>& t);
};
