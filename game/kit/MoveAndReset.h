#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/time/Routine.h"

// An endless strip (clouds, waves): it slides left by speed every step and, past Untilposx, jumps
// forward by Addx.
class MoveAndReset : public eng::MonoBehaviour {
public:
    static constexpr float kStepSeconds = 0.01f;

    float Untilposx = 0, Addx = 0, speed = 0;

    void OnEnable() override;

    static void Reflect(eng::FieldTable<MoveAndReset>& t) {
        t.Field("Untilposx", &MoveAndReset::Untilposx).Field("Addx", &MoveAndReset::Addx).Field("speed", &MoveAndReset::speed);
    }

protected:
    virtual void Wrap();

private:
    eng::Routine Slide();
};
