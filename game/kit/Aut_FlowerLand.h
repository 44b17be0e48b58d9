#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/kit/FlowerStates.h"

// A patch of soil in the flower bed. It goes nothing -> seeding -> growing -> grown and back to
// nothing when the flower is picked; each stage stands a new plant from its template on the patch.
// A request out of order is ignored. Nothing is saved: a bed starts empty.
class Aut_FlowerLand : public eng::MonoBehaviour {
public:
    static constexpr const char* kTemplateFolder = "GardenFlower/";
    static constexpr const char* kSeedlingTemplate = "GardenFlower/Seeding";

    FlowerStates nowStates = FlowerStates::nothing;
    FlowerType createFlowerType = FlowerType::nothing;
    eng::Ref<eng::GameObject> createdFlower;

    void Awake() override;
    virtual void CreatFlower(FlowerStates nextStates);
    // Back to an empty patch; the plant object is the picker's to dispose of.
    void ResetLand();

    // "GardenFlower/<stage>_<kind>", e.g. "GardenFlower/growing_aa".
    static std::string StageTemplate(FlowerStates stage, FlowerType kind);

    static void Reflect(eng::FieldTable<Aut_FlowerLand>& t);

private:
    // False (with a log line) when the template is missing; the stage then stays as it was.
    bool StandPlant(const std::string& templatePath);
};
