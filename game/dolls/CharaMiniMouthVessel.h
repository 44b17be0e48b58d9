#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/dolls/CantEatTitle.h"
#include "game/interaction/CharaVessel.h"

class Food;

// A mini figure's mouth: it eats mini food touching the mouth, with no face to change.
class CharaMiniMouthVessel : public CharaVessel {
public:
    eng::Ref<CantEatTitle> cantEatTitle;
    eng::Ref<eng::Transform> _effectPoint;

    CharaMiniMouthVessel();
    eng::Transform* EffectPoint() { return _effectPoint ? _effectPoint.get() : transform(); }
    bool CanEatFood(Food* food);
    bool CanInVessel(Goods* item) override;
    void PutInVessel(Goods* item) override;
    void EatFood(Goods* item);
    void Start() override;

    static void Reflect(eng::FieldTable<CharaMiniMouthVessel>& t);
};
