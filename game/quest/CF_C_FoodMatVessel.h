#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/Vessel_PRS.h"

// An ingredient's place on a collect board: the quest item of the same name dragged out of the
// tool bar settles here for good, and from then on the place shows the ingredient (its first child),
// also on later visits.
class CF_C_FoodMatVessel : public Vessel_PRS {
public:
    bool isUnlock = false;
    eng::Event<> onUnlock;

    void Start() override;
    // False for a place whose title names no quest item (scene data at fault).
    bool HasIngredient() const { return hasIngredient_; }

    static void Reflect(eng::FieldTable<CF_C_FoodMatVessel>& t);

private:
    void Laid(Goods* item);

    eng::Ref<eng::GameObject> foodMat;
    LToolsEnum toolsEnum = LToolsEnum::Patchment;
    bool hasIngredient_ = false;
};
