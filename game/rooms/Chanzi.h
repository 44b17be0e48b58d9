#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/Toys.h"

// The pet shovel: dropped above droppings (objects named "tuotuo", as the litter box leaves
// them), it scoops up every heap below the drop point and carries them until it goes back to its
// start place, which throws them away.
class Chanzi : public Toys {
public:
    static constexpr const char* kDroppingsName = "tuotuo";
    // Where a scooped heap sits on the blade.
    static constexpr eng::Vector3 kOnBlade{-0.21f, 0.12f, 0};

    using Toys::HitVessel;
    void HitVessel(const eng::Vector2& rayOrigin) override;
    void RebuildReset() override;

    static void Reflect(eng::FieldTable<Chanzi>& t);

private:
    void Scoop(eng::Transform* heap);
};
