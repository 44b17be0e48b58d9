#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/WaterVessel.h"

// The lab spring's basin: an ordinary place to set things while the spring is dry; once the water
// has risen, whatever stands in it is tinted below the water line. Items drop or hop onto their
// landing point and stay there; they neither sink nor bob.
class UL_WaterVessel : public WaterVessel {
public:
    static constexpr float kRiseDelay = 2;
    static constexpr float kRiseSeconds = 2;
    static constexpr float kFadeSeconds = 3.5f;

    // The rock standing in the spring, tinted with the rest.
    eng::Ref<Goods> springGoods;
    // The water picture, hidden until the water comes.
    eng::Ref<eng::SpriteRenderer> waterSR;
    std::vector<eng::Ref<Goods>> inGoodsList;
    bool isUnlockWater = false;
    float nowWaterDeep = 0;

    // The placement engine must not start a landing of its own here: only HowDoInVessel moves items.
    UL_WaterVessel() { putInEase.reset(); }

    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;
    void InWaterGoodsMove(Goods* item, const eng::Vector3& endLocalPos) override;

    // The state at set-up: the water full at once, or none.
    void InitUnlock(bool isUnlock);
    void WaterUp();
    // Tints everything in the spring for one water depth.
    void WaterUpAnim(float depth);

    static void Reflect(eng::FieldTable<UL_WaterVessel>& t);

private:
    void Tint(Goods* item, float depth);
    void Settled(Goods* item);

    eng::Tween riseTween_;
};
