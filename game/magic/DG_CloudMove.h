#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"

// A cloud drifting up and down and now and then sideways within its bounds, while shown; it goes
// on from where it stopped.
class DG_CloudMove : public eng::MonoBehaviour {
public:
    float lLPos = 0, rLPos = 0;
    float yLRange = 0;
    // Local units a second; zero or less moves at once (sideways) or not at all (up and down).
    float xSpeed = 0.5f;
    float ySpeed = 0.5f;
    eng::Vector3 startLPos{0, 0, 0};
    eng::Tween moveYTween;
    eng::Tween moveXTween;
    eng::RoutineHandle moveXCoro;
    bool isInit = false;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<DG_CloudMove>& t);

private:
    void Init();
    eng::Routine MoveSideways();
    float DrawTargetX() const;
};
