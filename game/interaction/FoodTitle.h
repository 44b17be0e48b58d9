#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/interaction/FoodEnum.h"
#include "game/interaction/FoodInfo.h"

class Goods;

// The descriptor on every food and cup: its kind, its record in the food table, the colour it
// gives a soup pot, and the foods it was made from. Enabled descriptors are listed by kind in
// DontDestory::AllFoodTitleDic, which pourers and combiners search.
class FoodTitle : public eng::Behaviour {
public:
    FoodEnum foodType = FoodEnum::other;
    bool canComplate = true;
    eng::Color foodColor = eng::Color::Black();  // opaque black: none
    std::string foodName;
    std::shared_ptr<FoodInfo> foodInfo;
    std::vector<eng::Ref<FoodTitle>> foodElem;
    eng::Event<> onDesFood;

    Goods* FoodGoods();
    // "object name (FoodTitle)", for the log.
    std::string ToString() const;

    // The registered descriptors of one kind, dead entries dropped on the way.
    static const std::vector<eng::Ref<FoodTitle>>& Registered(FoodEnum kind);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<FoodTitle>& t);

private:
    eng::Ref<Goods> foodGoods_;
};
