#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodEnum.h"

// An ice-cream cone: held over an ice tub for half a second, it picks up one scoop.
class Bingqilin : public Food {
public:
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    int index = 0;
    std::vector<FoodEnum> foodEnums{FoodEnum::ice};
    eng::Vector3 tmpvec{0.06f, 0.45f, 0};  // local position of the scoop

    void Start() override;
    void OnEnable() override;
    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<Bingqilin>& t);

private:
    eng::Routine ScoopCheck();
    void TakeScoop(const std::vector<eng::Ref<eng::BoxCollider>>& stayed);
};
