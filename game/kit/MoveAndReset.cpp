/*
 * A coroutine moves the strip in world space at timed steps but checks the limit in local space,
 * and leaves the jump to the virtual Wrap.
 */
#include "game/kit/MoveAndReset.h"

#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"

void MoveAndReset::OnEnable() { StartCoroutine(Slide()); }

void MoveAndReset::Wrap() {
    eng::Vector3 p = transform()->localPosition();
    // The jump is relative: from -10.5 with Addx 20 it lands on 9.5.
    p.x += Addx;
    transform()->set_localPosition(p);
}

eng::Routine MoveAndReset::Slide() {
    co_await eng::WaitForSeconds(kStepSeconds);
    for (;;) {
        transform()->set_position(transform()->position() - eng::Vector3(speed, 0, 0));
        if (transform()->localPosition().x <= Untilposx) Wrap();
        co_await eng::WaitForSeconds(kStepSeconds);
    }
}
