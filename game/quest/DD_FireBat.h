#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Tween.h"

// A fire bat that rises from the magma, swaying left and right, and goes back to the pool when it
// reaches the top of the den.
class DD_FireBat : public eng::MonoBehaviour {
public:
    static constexpr float kTopY = 6;
    static constexpr float kRiseSpeed = 2;

    float speed = 2;  // kept for scene data; the rise uses kRiseSpeed

    void PlayAnim();

    static void Reflect(eng::FieldTable<DD_FireBat>& t);

private:
    // One leg of the sway, towards x, then the leg back towards the other end.
    void SwayTo(float x, float otherX);

    eng::Tween moveXTween;
    eng::Tween riseTween_;
};
