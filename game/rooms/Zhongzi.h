#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/AudioSourceItem.h"
#include "game/interaction/FoodEnum.h"
#include "game/interaction/TouchItem.h"

class Tudi;

// The garden tools, the seed bag and the watering can, beside the item a finger carries. While
// held the tool tilts, shows its seeds or drops and looks under its spout once a second: a plot
// that stays under it for two looks is sown (seed bag) or grown a stage (watering can).
class Zhongzi : public eng::MonoBehaviour {
public:
    static constexpr float kSampleSeconds = 1;
    static constexpr const char* kWateringCanName = "huasa";

    bool iswater = false;

    void Start() override;
    void OnDisable() override;

    bool canAddWater() const { return canAddWater_; }

    static void Reflect(eng::FieldTable<Zhongzi>& t);

private:
    void TouchDown();
    void TouchUp();
    eng::Routine AddWater();
    void Sample();
    // False when the plot was busy, which ends this look.
    bool Tend(Tudi* plot);

    std::vector<FoodEnum> foodEnums{FoodEnum::flower};
    eng::Ref<TouchItem> touchItem_;
    eng::Ref<eng::GameObject> effect_;
    eng::Ref<eng::BoxCollider> water_Coll;
    eng::Ref<eng::TweenAnimation> tilt_;
    AudioSourceItemHandle sourceItem;
    bool canAddWater_ = false;
    std::vector<eng::Ref<eng::BoxCollider>> firstSample_;
    std::vector<eng::BoxCollider*> sample_;
};
