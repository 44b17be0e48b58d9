#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodEnum.h"

// A cotton candy on its stick, a food once the stand has put the candy on it. Held over a
// chocolate for half a second it is dipped: its picture becomes the coated one of its candy kind
// and the plain candy goes. A dipped stick is never dipped again.
class Cottoncandy : public Food {
public:
    static constexpr float kDipSeconds = 0.5f;

    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<eng::SpriteField> sprites;
    int index = 0;
    std::vector<FoodEnum> foodEnums{FoodEnum::chocolate};

    void Start() override;
    void OnEnable() override;
    void OnTouchDrag() override;

    bool Coated() const { return coated_; }

    static void Reflect(eng::FieldTable<Cottoncandy>& t);

private:
    // A chocolate under the stick and since when it has stayed there.
    struct Dip {
        eng::Ref<eng::BoxCollider> chocolate;
        float since;
    };

    void FollowDips();
    void Coat();

    std::vector<Dip> dips_;
    std::vector<eng::BoxCollider*> sample_;
    bool coated_ = false;
};
