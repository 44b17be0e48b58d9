#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/framework/CallBack.h"

// A prop that turns about its own position with the finger (a wheel, a tap handle), within
// [leftRotate, rightRotate] degrees of local z unless the two are equal. The camera does not pan
// while it is held.
class DragRotate : public eng::MonoBehaviour {
public:
    eng::Vector3 lastPos{0, 0, 0};
    // Turns the screen point into a world point; the main camera when not set.
    eng::Ref<eng::Camera> cam;
    bool reverse = false;
    float leftRotate = 0, rightRotate = 0;
    CallBack<> OnDragRotate;
    eng::Vector3 startTouchPos{0, 0, 0};
    eng::Vector3 touchPos{0, 0, 0};

    // The angle folded into (-180, 180] (from up to one turn either way) and clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    static void Reflect(eng::FieldTable<DragRotate>& t);

protected:
    // The finger's world point at depth z.
    eng::Vector3 FingerWorld(float z);
    void Press(float z);
    // Turns t by the finger's turn about t since the last step (against it with `against`), then
    // clamps its local z.
    void TurnWithFinger(eng::Transform* t, bool against);
};
