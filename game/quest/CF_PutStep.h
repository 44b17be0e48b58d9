#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds2D.h"
#include "engine/tween/Tween.h"
#include "game/quest/CF_Drag.h"

// A step that is carried onto the dish or simply tapped: it slides in from the right edge of the
// screen, waits, slides back when let go elsewhere, and does its own put once it reaches the
// board's target area or is tapped.
class CF_PutStep : public CF_Drag {
public:
    static constexpr float kRestY = 2.17f;
    static constexpr float kEnterSeconds = 1;
    static constexpr float kBackSeconds = 0.5f;

    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<CF_PutStep>& t);

protected:
    // restInset: the rest place is that far inside the right edge; enterOffset: it enters from that
    // far outside it.
    CF_PutStep(float restInset, float enterOffset) : restInset_(restInset), enterOffset_(enterOffset) {}

    void SetUp() override;
    // The area (world x and y) the item is put on when carried over it.
    virtual eng::Bounds2D TargetArea() const = 0;
    // The step's own animation once put; it ends by invoking onFin.
    virtual void PutOwn() = 0;

    eng::Vector3 startLPos{0, 0, 0};
    eng::Tween moveTween;

private:
    void MouseUp();
    void Put();

    float restInset_;
    float enterOffset_;
    bool putting_ = false;
};
