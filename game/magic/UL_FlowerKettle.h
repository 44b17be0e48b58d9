#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/FoodEnum.h"
#include "game/kit/Aut_FlowerTool.h"

class Topple;

// The lab's watering kettle drives every stage of a plot: an empty plot is sown, a seedling grows,
// a growing plant blooms. After each watering it waters nothing for a second, so a plant moves on
// one stage per pour.
class UL_FlowerKettle : public Aut_FlowerTool {
public:
    static constexpr float kRestSeconds = 1;

    eng::Ref<Topple> topple;
    // The pour's target kinds as authored; the pour is given them back after each rest.
    std::vector<FoodEnum> hitEnum;

    void Start() override;

    static void Reflect(eng::FieldTable<UL_FlowerKettle>& t);

protected:
    void OnReport(eng::BoxCollider* hit) override;

private:
    // Watering what was hit; false when it is neither a plant nor a plot.
    static bool Water(eng::GameObject* target);
    void Rest();
};
