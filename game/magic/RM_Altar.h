#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Vessel.h"

// The altar of the ruins: any item but a doll set on it turns into a black ball in a puff of smoke,
// and back again a few seconds later.
class RM_Altar : public Vessel {
public:
    static constexpr float kBallSeconds = 5;

    // Prefab path of the black ball.
    std::string blackBallObj;

    void Start() override;
    void ChildAdd(Goods* goods);

    static void Reflect(eng::FieldTable<RM_Altar>& t);
};
