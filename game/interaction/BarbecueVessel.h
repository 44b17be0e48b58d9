#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/Vessel.h"

// A grill with hot smoke: every food on it smokes until it respawns, and a chosen sound loops
// while it holds food.
class BarbecueVessel : public Vessel {
public:
    SoundType soundType = SoundType::none;
    AudioSourceItemHandle sourceItem;

    void Start() override;

    static void Reflect(eng::FieldTable<BarbecueVessel>& t);

private:
    void OnAdded(Goods* item);
    void OnRemoved(Goods* item);
};
