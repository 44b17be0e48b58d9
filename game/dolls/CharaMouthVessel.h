#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/dolls/CantEatTitle.h"
#include "game/interaction/CharaVessel.h"
#include "game/interaction/ICharaMouseVessel.h"

class FoodTitle;

// A doll's mouth: it eats the food dropped on it, unless the doll refuses that kind, sleeps or
// wears make-up; the doll makes an eating face.
class CharaMouthVessel : public CharaVessel, public ICharaMouseVessel {
public:
    eng::Ref<CantEatTitle> cantEatTitle;
    // Where eaten food flies to; the mouth itself when unset.
    eng::Ref<eng::Transform> _effectPoint;

    CharaMouthVessel();
    eng::Transform* EffectPoint() { return _effectPoint ? _effectPoint.get() : transform(); }
    bool CanEatFood(const FoodTitle* food);
    bool CanInVessel(Goods* item) override;
    void PutInVessel(Goods* item) override;
    void EatFood(Goods* item) override;
    void Start() override;

    static void Reflect(eng::FieldTable<CharaMouthVessel>& t);
};
