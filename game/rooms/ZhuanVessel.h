#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"
#include "game/rooms/ZhuanManager.h"

// The receptor above a tone tile: each item put on it advances the tile at its own sibling
// position among the floor's receptors.
class ZhuanVessel : public Vessel {
public:
    eng::Ref<ZhuanManager> zhuanManager;

    void Start() override;

    static void Reflect(eng::FieldTable<ZhuanVessel>& t);
};
