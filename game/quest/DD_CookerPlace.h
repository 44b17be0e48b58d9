#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "game/framework/CookFoodTypes.h"
#include "game/framework/SceneNameType.h"
#include "game/interaction/MyCollButton.h"
#include "game/kit/ToyCollectInScene.h"

// The dragon den's cooker, the way into the cooking station. Back from the station with a dish, it
// hands the dish out: the dish's quest item the first time (it flies into the tool bar), a dish to
// carry away every time after.
class DD_CookerPlace : public MyCollButton {
public:
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kRaise = 1.5f;
    static constexpr float kDropSeconds = 0.6f;
    // The scene the cooker stands in: only a return there hands a dish out.
    static constexpr SceneNameType kDenScene = SceneNameType::DragonDen;

    eng::Ref<eng::Armature> UAC;
    eng::Ref<eng::GameObject> applePieObj;
    eng::Ref<eng::GameObject> steakObj;
    eng::Ref<ToyCollectInScene> lToy_ApplePie;
    eng::Ref<ToyCollectInScene> lToy_Steak;

    void Start() override;

    static void Reflect(eng::FieldTable<DD_CookerPlace>& t);

private:
    void OnReturn(SceneNameType scene);
    void HandOut(CookFoodTypes::FoodType dish);
    // The quest object grows in and collects itself.
    void HandOutQuestItem(ToyCollectInScene* quest);
    void HandOutDish(CookFoodTypes::FoodType dish);
    eng::Routine Idle();

    eng::Ref<eng::GameObject> foodGo;
    eng::RoutineHandle idle_;
};
