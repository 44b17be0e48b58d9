#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Toys.h"

class FishMoveRange;

// A fish the child can pick up: it swims from point to point of its water, bobbing between legs,
// faces where it goes (or where the finger goes), and carries on 1 to 2 s after it is let go,
// from where it was let go.
class FishMove : public Toys {
public:
    static constexpr const char* kRoutine = "Swimming";

    // The nearest one above the fish when not set.
    eng::Ref<FishMoveRange> fishMoveRange;
    float swimSpeed = 2;
    eng::Tween moveTween;
    eng::Tween idleTween;
    eng::Vector3 lastTouchPos_W{0, 0, 0};
    bool mouseDown = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void DragMove() override;
    void MouseUp() override;

    virtual eng::Routine Swimming();
    virtual void SwimDirection(bool isRight);
    void StartSwim();
    void StopSwim();

    static void Reflect(eng::FieldTable<FishMove>& t);

private:
    eng::Routine SwimLater(float delay);
};
