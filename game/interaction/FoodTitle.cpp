#include "game/interaction/FoodTitle.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"
#include "game/interaction/DontDestory.h"

void FoodTitle::Reflect(eng::FieldTable<FoodTitle>& t) {
    t.Field("foodType", &FoodTitle::foodType)
        .Field("canComplate", &FoodTitle::canComplate)
        .Field("foodColor", &FoodTitle::foodColor)
        .Field("foodName", &FoodTitle::foodName);
}

Goods* FoodTitle::FoodGoods() {
    if (!foodGoods_) foodGoods_.Reset(GetComponent<Goods>());
    return foodGoods_.get();
}

std::string FoodTitle::ToString() const { return gameObject()->name() + " (FoodTitle)"; }

const std::vector<eng::Ref<FoodTitle>>& FoodTitle::Registered(FoodEnum kind) {
    auto& list = DontDestory::AllFoodTitleDic[kind];
    std::erase_if(list, [](const eng::Ref<FoodTitle>& t) { return !t; });
    return list;
}

void FoodTitle::OnEnable() {
    // Read through Registered, which drops dead entries: a new descriptor may sit at a dead one's address.
    for (const eng::Ref<FoodTitle>& t : Registered(foodType))
        if (t == this) return;
    DontDestory::AllFoodTitleDic[foodType].emplace_back(this);
}

void FoodTitle::OnDisable() {
    // Every kind is searched: the kind may have changed while it was listed.
    for (auto& [kind, list] : DontDestory::AllFoodTitleDic)
        std::erase_if(list, [this](const eng::Ref<FoodTitle>& t) { return !t || t == this; });
}
