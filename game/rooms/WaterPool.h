#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

// A tap beside its button: turned on, the water runs and a puddle grows from its smallest size
// (its size in the data) to full; turned off, the water stops at once and the puddle dries up
// back to its smallest size and goes.
class WaterPool : public eng::MonoBehaviour {
public:
    static constexpr float kRunSeconds = 0.5f;
    static constexpr float kPuddleSeconds = 2;

    eng::Ref<eng::Transform> water;
    eng::Ref<eng::Transform> pool;

    bool isOpenWater() const { return isOpenWater_; }
    const eng::Vector3& startPoolScale() const { return startPoolScale_; }

    void Start() override;
    void Toggle();

    static void Reflect(eng::FieldTable<WaterPool>& t);

private:
    void TurnOn();
    void TurnOff();

    bool isOpenWater_ = false;
    eng::Vector3 startPoolScale_{1, 1, 1};
    eng::Tween waterTween_;
    eng::Tween poolTween_;
};
