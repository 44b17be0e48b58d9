#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/Goods.h"

// The drag proxy of a quest item pulled out of the tool bar: it follows the finger the bar hands
// it, lands on a receptor of its item's title, or flies back into the bar.
class ToyCollect : public Goods {
public:
    static constexpr float kFlyBackSeconds = 0.3f;
    static constexpr float kLimitFactor = 0.8f;  // how much of the proxy a size-limited receptor must hold

    LToolsEnum lToolsEnum = LToolsEnum::Patchment;

    void DragMove() override;
    void MouseDown() override;
    void MouseUp() override;
    void HitVessel(const eng::Vector2& rayOrigin) override;
    using Goods::HitVessel;

    // Shows the item and fits the box collider to its picture (resting on the proxy's origin).
    void ChangeMyTools(LToolsEnum tool);
    // Where the finger is now, in screen pixels; the bar calls it every frame while the slot is held.
    void FollowFinger(const eng::Vector2& screen);

    static void Reflect(eng::FieldTable<ToyCollect>& t);

private:
    Vessel* ChooseTaker(const eng::Vector2& p);
    bool Skip(const Vessel* v, const eng::Collider2D* hitColl);
    void FlyBack();
};
