#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/TouchItem.h"

// The portal of the ruins: a tap opens it and throws something out. Until the soil relic is
// collected it is the soil, bouncing down in front of the portal; then a treasure from a shuffled
// pile, which drops to the ground.
class RM_Portal : public MyCollButton {
public:
    static constexpr float kOpenSeconds = 1;
    static constexpr float kBounceSeconds = 1;
    static constexpr float kSoilBelowParent = 0.2f;

    eng::Ref<TouchItem> soil;
    // Prefab paths; each comes out at its template's own position and rotation.
    std::vector<std::string> treasureObjs;
    std::vector<std::string> treasureObjsTemp;

    void Start() override;
    void CreateTreasure();

    static void Reflect(eng::FieldTable<RM_Portal>& t);

private:
    void ThrowSoil();
    void ThrowTreasure();
    void RefillPile();
    void Open(std::function<void()> then);
};
