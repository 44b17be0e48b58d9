/*
 * Turns an object by the angle the finger sweeps around it. Press stores the starting point and
 * stops the camera; each drag step measures the turn from lastPos to touchPos, applies it, and
 * then moves lastPos on. OnMouseUp gives the camera back.
 */
#include "game/kit/DragRotate.h"

#include "engine/core/GameObject.h"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/input/Input.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/SceneProperty.h"

namespace {

// A finger this near the pivot gives no direction to turn by.
constexpr float kMinArm = 1e-4f;

// Signed angle in degrees from a to b in the x-y plane.
float TurnDegrees(const eng::Vector2& a, const eng::Vector2& b) {
    // The cross product over the dot product gives a signed angle, counter-clockwise positive:
    // from (1, 0) to (0, 1) is atan2(1, 0), or 90 degrees.
    return glm::degrees(std::atan2(a.x * b.y - a.y * b.x, glm::dot(a, b)));
}

}  // namespace

// Euler angles can read back as 350 for a turn of -10. Folding first makes 350 into -10, which a
// range of [-30, 30] keeps; clamping 350 directly would jump to 30.
float DragRotate::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    if (angle > 180) angle -= 360;
    return std::clamp(angle, min, max);
}

eng::Vector3 DragRotate::FingerWorld(float z) {
    eng::Camera* c = cam ? cam.get() : SceneProperty::Instance()->MainCam();
    const eng::Vector3 screen = eng::Input::mousePosition();
    const eng::Vector3 w = c ? c->ScreenToWorldPoint(screen) : screen;
    // The camera's depth is dropped for the caller's z, so only x and y follow the finger.
    return {w.x, w.y, z};
}

void DragRotate::Press(float z) {
    MoveCam::Instance()->SetCanUse(false);
    startTouchPos = touchPos = lastPos = FingerWorld(z);
}

void DragRotate::OnMouseDown() { Press(transform()->position().z); }

void DragRotate::OnMouseDrag() {
    touchPos = FingerWorld(transform()->position().z);
    TurnWithFinger(transform(), reverse);
    lastPos = touchPos;
    if (OnDragRotate) OnDragRotate();
}

void DragRotate::OnMouseUp() { MoveCam::Instance()->canUse = true; }

void DragRotate::TurnWithFinger(eng::Transform* t, bool against) {
    const eng::Vector2 p(t->position());
    // Both arms run from the finger to the pivot; reversing both leaves the angle between them
    // unchanged.
    const eng::Vector2 from = p - eng::Vector2(lastPos), to = p - eng::Vector2(touchPos);
    if (glm::length(from) < kMinArm || glm::length(to) < kMinArm) return;
    // Swapping the arms flips the sign of the turn.
    const float turn = against ? TurnDegrees(to, from) : TurnDegrees(from, to);
    t->set_localRotation(t->localRotation() * glm::angleAxis(glm::radians(turn), eng::Vector3(0, 0, 1)));
    if (leftRotate == rightRotate) return;
    const eng::Vector3 e = t->localEulerAngles();
    t->set_localEulerAngles({e.x, e.y, ClampAngle(e.z, leftRotate, rightRotate)});
}

void DragRotate::Reflect(eng::FieldTable<DragRotate>& t) {
    t.Field("cam", &DragRotate::cam)
        .Field("reverse", &DragRotate::reverse)
        .Field("leftRotate", &DragRotate::leftRotate)
        .Field("rightRotate", &DragRotate::rightRotate);
}
