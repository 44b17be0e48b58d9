#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"
#include "game/quest/CF_C_FoodMatVessel.h"
#include "game/quest/CookFood.h"

// A dish's collect board: one place per ingredient. Its cook button stays grey while an ingredient
// is missing; with all of them laid it turns white and pulses, and a tap on it starts the dish.
class CF_CollectFood : public eng::MonoBehaviour {
public:
    static constexpr float kGrey = 0.65f;
    static constexpr float kPressed = 0.7f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 1;

    std::vector<eng::Ref<CF_C_FoodMatVessel>> foodMatVessels;
    CookFood::FoodType cookFoodType = CookFood::FoodType::none;
    bool isAllUnlock = false;

    void Start() override;
    void DecideUnlock();

    static void Reflect(eng::FieldTable<CF_CollectFood>& t);

private:
    eng::Routine InitNextFrame();
    void Init();
    void SetButtonGrey(float c);

    eng::Ref<MyCollButton> collBtn;
    eng::Ref<eng::SpriteRenderer> btnSR;
    eng::Tween btnScaleTween;
};
