#pragma once
#include <string>
#include <string_view>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/Goods.h"

class FoodTitle;

// A cup: empty or full of one drink, its direct child "water_<drink>" being active. Pourers fill
// it; a doll drinks it; it always comes back empty.
class Cup : public Goods {
public:
    eng::Ref<eng::Transform> hand_Tf;
    bool isEmpty = true;

    FoodTitle* foodTitle();
    // Whether it has a child for that drink ("water_" put in front when missing).
    bool CanAddWater(std::string_view waterName) const;
    void ChangeCupState(const std::string& waterName);
    void ChangeCupState(bool empty);

    void Start() override;
    void OnTouchDrag() override;
    void RebuildReset() override;
    virtual void ToHitVesselOnDrag();
    virtual void SetFull(const std::string& waterName);
    virtual void SetEmpty();

    static void Reflect(eng::FieldTable<Cup>& t);

private:
    eng::Ref<FoodTitle> foodTitle_;
};
