#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"

class Goods;

// A fireplace with a switch: "Opened" lights the fire and "Closed" puts it out (both under the
// receptor's first child). Whatever is dropped in burns: a burning fire flares up and settles 3 s
// after the last flare; a cold one flashes up and dies down again. Burnt things come back at
// their start place, as from the trash.
class StoveVessel : public Vessel {
public:
    static constexpr float kSwitchSeconds = 0.5f;
    static constexpr float kFlareScale = 1.5f;
    static constexpr float kFlareSeconds = 1;
    static constexpr float kFlaredSeconds = 3;
    static constexpr float kSettleSeconds = 1;
    static constexpr float kFlashLegSeconds = 2;

    eng::Ref<eng::Transform> fire;
    eng::Ref<MyCollButton> Open;
    eng::Ref<MyCollButton> Close;

    void Start() override;
    void Light();
    void PutOut();

    bool lit() const { return lit_; }

    static void Reflect(eng::FieldTable<StoveVessel>& t);

private:
    void Burn(Goods* item);
    void Flare();
    void Flash(Goods* item);
    // The fire as the switch has it, once a flash is over.
    void ShowSwitchState();
    void ShowFire(bool on);

    bool lit_ = false;
    eng::Tween fireTween_;
};
