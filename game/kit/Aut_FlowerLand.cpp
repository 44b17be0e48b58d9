/*
 * Moves a patch through its stages by swapping one plant object for the next. CreatFlower checks
 * that the wanted stage follows nowStates, StandPlant replaces the plant, and nowStates advances
 * only when that succeeded, so a failed load leaves stage and plant in step.
 */
#include "game/kit/Aut_FlowerLand.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/data/Resources.h"
#include "game/kit/Aut_Flower.h"
#include "game/kit/FlowerFoodTag.h"

void Aut_FlowerLand::Awake() { EnsureFoodTag(gameObject(), FoodEnum::flowerLand); }

std::string Aut_FlowerLand::StageTemplate(FlowerStates stage, FlowerType kind) {
    // The path is built from enumerator names, so renaming a value of either enum changes which
    // template is loaded.
    return std::string(kTemplateFolder) + eng::EnumName(stage) + "_" + eng::EnumName(kind);
}

void Aut_FlowerLand::CreatFlower(FlowerStates nextStates) {
    if (nextStates == FlowerStates::seeding) {
        // The seedling template is shared by all kinds; createFlowerType first counts when the
        // patch goes to growing.
        if (nowStates == FlowerStates::nothing && StandPlant(kSeedlingTemplate)) nowStates = nextStates;
        return;
    }
    const bool nextInLine = (nextStates == FlowerStates::growing && nowStates == FlowerStates::seeding) ||
                            (nextStates == FlowerStates::grown && nowStates == FlowerStates::growing);
    if (nextInLine && StandPlant(StageTemplate(nextStates, createFlowerType))) nowStates = nextStates;
}

bool Aut_FlowerLand::StandPlant(const std::string& templatePath) {
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(templatePath);
    if (!prefab) {
        eng::Debug::LogWarning("Aut_FlowerLand on " + gameObject()->name() + ": no plant template \"" +
                               templatePath + "\"; the patch stays as it is");
        return false;
    }
    // Destroyed only after the new template has loaded, so a failure keeps the old plant. This may
    // also be a picked plant still waiting for its delayed removal, since ResetLand leaves the
    // reference in place.
    if (createdFlower) eng::Destroy(createdFlower.get());
    // The patch is passed as parent, which is how the plant finds it with GetComponentInParent.
    eng::GameObject* plant = eng::Instantiate(prefab, transform()->position(), eng::Quaternion(1, 0, 0, 0), transform());
    createdFlower.Reset(plant);
    if (auto* flower = plant->GetComponent<Aut_Flower>()) flower->PlayGrowAnim();
    return true;
}

void Aut_FlowerLand::ResetLand() {
    nowStates = FlowerStates::nothing;
    createFlowerType = FlowerType::nothing;
}

void Aut_FlowerLand::Reflect(eng::FieldTable<Aut_FlowerLand>& t) {
    t.Field("nowStates", &Aut_FlowerLand::nowStates).Field("createFlowerType", &Aut_FlowerLand::createFlowerType);
}
