#pragma once
#include "engine/core/Enum.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "game/interaction/Food.h"

class Vessel;

// Where a regrowing food starts to grow from: its top, the centre of its collider, or its pivot.
ENG_ENUM(RebuildPointType, int, top, center, down)

// A food that grows back where it was taken from (fruit on a bush): after its respawn it is
// invisible for a second, grows in half a second and, with isDropAnim, drops the last half unit
// into place. It cannot be dragged, nor its receptor used, until then.
class Food_CustomGrow : public Food {
public:
    using RebuildPointType = ::RebuildPointType;
    static constexpr float kGrowDelay = 1;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kDropHeight = 0.5f;
    static constexpr float kDropSeconds = 0.3f;

    RebuildPointType rebPointType = RebuildPointType::down;
    bool isDropAnim = true;
    // The growth's start point, in the local space of the item's parent.
    eng::Vector3 rebuildAnimPosL{0, 0, 0};

    void Start() override;
    void RebuildAndInVessel() override;
    void RebuildAnim(Goods* rebGoods, Vessel* parentVessel);

    static void Reflect(eng::FieldTable<Food_CustomGrow>& t);

private:
    static void SetUsable(Goods* item, Vessel* receptor, bool usable);
    Vessel* NearestReceptor() const;
};
