#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/interaction/Vessel.h"

class Food_Cut;

// The burger: the receptor on a bottom bun that stacks slices one above another, lifting the top
// bun and growing the bun's touch and drop areas with each layer; emptied, all goes back.
class PileVessel_Ham : public Vessel {
public:
    struct LocalBox {
        eng::Vector3 center{0, 0, 0};
        eng::Vector3 size{0, 0, 0};
    };

    float nextFoodY = 0;
    int nowStackCount = 0;
    eng::Ref<eng::Transform> foodUpItem;  // the top bun, optional
    float foodUpStartLocalY = 0;
    float startNextFoodY = 0;
    LocalBox foodCollStartBounds;
    LocalBox thisCollStartBounds;
    float stackMoveY = 0.1f;
    eng::Ref<Food_Cut> hamFoodCut;

    eng::BoxCollider2D* ThisColl2D();

    void Awake() override;
    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<PileVessel_Ham>& t);

private:
    void Stack(Goods* slice);
    void Grow(float dy);
    void OnRemoved(Goods* slice);
    eng::BoxCollider* BunColl() const;

    eng::Ref<eng::BoxCollider2D> thisColl2D_;
};
