/*
 * Sets the position anew each frame from the target's x. Past an end the whole position is
 * replaced, not just x: with offset 0, a target at x 100 gives (89.35, 0, -10).
 */
#include "game/kit/CameTaget.h"

void CameTaget::Update() {
    if (!Target) return;
    const eng::Vector3 own = transform()->position();
    eng::Vector3 p{Target->position().x + offset.x, own.y + offset.y, offset.z};
    if (p.x <= kLeft) p = {kLeft, 0, kRestZ};
    if (p.x >= kRight) p = {kRight, 0, kRestZ};
    transform()->set_position(p);
}

void CameTaget::Reflect(eng::FieldTable<CameTaget>& t) {
    t.Field("Target", &CameTaget::Target).Field("offset", &CameTaget::offset);
}
