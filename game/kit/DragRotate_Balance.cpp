/*
 * Turns a beam with the finger and counter-turns a second transform. It reuses the base class's
 * press and turn steps on rotateTf instead of its own transform, and the inherited OnMouseUp
 * releases the camera. LastLicalEulerAngle carries the beam's angles from one drag step to the
 * next.
 */
#include "game/kit/DragRotate_Balance.h"

#include "engine/core/GameObject.h"
#include <cmath>

#include "game/interaction/SceneProperty.h"

namespace {
// The change of an angle read back in [0, 360), the short way round.
float AngleChange(float from, float to) { return std::remainder(to - from, 360.0f); }
}  // namespace

void DragRotate_Balance::Start() {
    if (rotateTf) LastLicalEulerAngle = rotateTf->localEulerAngles();
    cam.Reset(SceneProperty::Instance()->MainCam());
}

void DragRotate_Balance::OnMouseDown() {
    if (rotateTf) Press(rotateTf->position().z);
}

void DragRotate_Balance::OnMouseDrag() {
    if (!rotateTf) return;
    touchPos = FingerWorld(rotateTf->position().z);
    TurnWithFinger(rotateTf.get(), false);
    lastPos = touchPos;
    if (OnDragRotate) OnDragRotate();
    // Read after the turn and its clamp, so at the end of the range the pan is not turned back
    // further than the beam moved.
    const eng::Vector3 now = rotateTf->localEulerAngles();
    if (reverseTf) {
        // A beam going from 350 to 10 gives a change of 20, not -340.
        const eng::Vector3 change{AngleChange(LastLicalEulerAngle.x, now.x), AngleChange(LastLicalEulerAngle.y, now.y),
                                  AngleChange(LastLicalEulerAngle.z, now.z)};
        reverseTf->set_eulerAngles(reverseTf->eulerAngles() - change);
    }
    LastLicalEulerAngle = now;
}

void DragRotate_Balance::Reflect(eng::FieldTable<DragRotate_Balance>& t) {
    t.Inherit<DragRotate>();
    t.Field("rotateTf", &DragRotate_Balance::rotateTf).Field("reverseTf", &DragRotate_Balance::reverseTf);
}
