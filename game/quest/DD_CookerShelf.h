#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Vessel.h"

// The shelf beside the dragon den's cooker. Items hang under its first child, a holder that turns:
// an item with a hanging point (its child "shelfPoint") is moved so that the point meets the holder
// and the holder tilts so that the item hangs straight from it. Nothing falls or is depth-sorted.
class DD_CookerShelf : public Vessel {
public:
    static constexpr float kHangSeconds = 0.2f;

    DD_CookerShelf();

    void Start() override;
    Goods* PutInSth(Goods* inGoods) override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<DD_CookerShelf>& t);

private:
    eng::Transform* Holder();
    void ResetTilt();

    eng::Ref<eng::Transform> child;
    eng::Tween childRotateTween;
};
