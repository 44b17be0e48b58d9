/*
 * Moves the object up by a fixed amount per physics step; Start must store oldy first, because
 * FixedUpdate resets to it.
 */
#include "game/kit/Qipao.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void Qipao::Start() {
    oldy = transform()->position().y;
    eng::DOMoveY(transform(), kTopY, 3);
    FixedUpdate();
}

void Qipao::FixedUpdate() {
    eng::Vector3 p = transform()->position();
    p.y = p.y >= kTopY ? oldy : p.y + kRisePerStep;
    transform()->set_position(p);
}
