/*
 * Answers the static input queries from the tracker of whichever module InputModule::Current
 * returns. No state is kept here, so answers change only with that module or its tracker. Without
 * a module the queries fall back to zero, false, null or a default touch.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/input/InputModule.h"

namespace eng {

int Input::touchCount() {
    const InputModule* m = InputModule::Current();
    return m ? static_cast<int>(m->touches().touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    // touchCount is 0 without a module, so passing this test also proves that Current() is not
    // null.
    if (index >= 0 && index < touchCount()) return InputModule::Current()->touches().touches()[index];
    Debug::LogError("Input.GetTouch: no touch " + std::to_string(index) + " (touchCount is " +
                    std::to_string(touchCount()) + ")");
    return Touch{};
}

// The result points into the tracker's own list, which the next BuildFrame erases from and appends
// to, so don't keep it across frames.
const Touch* Input::FindTouch(int fingerId) {
    const InputModule* m = InputModule::Current();
    return m ? m->touches().Find(fingerId) : nullptr;
}

bool Input::GetMouseButtonDown(int button) {
    const InputModule* m = InputModule::Current();
    return button == 0 && m && m->touches().primaryDown();
}

bool Input::GetMouseButton(int button) {
    const InputModule* m = InputModule::Current();
    return button == 0 && m && m->touches().primaryHeld();
}

bool Input::GetMouseButtonUp(int button) {
    const InputModule* m = InputModule::Current();
    return button == 0 && m && m->touches().primaryUp();
}

Vector3 Input::mousePosition() {
    const InputModule* m = InputModule::Current();
    return m ? Vector3(m->touches().pointerPosition(), 0) : Vector3(0, 0, 0);
}

bool Input::mousePresent() {
    const InputModule* m = InputModule::Current();
    return m && m->touches().pointerPresent();
}

}  // namespace eng
