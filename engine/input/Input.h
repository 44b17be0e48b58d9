#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace eng {

ENG_ENUM(TouchPhase, int, Began, Moved, Stationary, Ended, Canceled)

// One finger (or the mouse, finger 0) in this frame's touch list. Positions are screen pixels with
// the origin at the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};
    // Movement since the previous frame (zero on the frame the finger went down).
    Vector2 deltaPosition{0, 0};
    // Where the finger went down.
    Vector2 pressPosition{0, 0};
};

// This frame's pointers, read by game code and the UI. The state is the current world's
// InputModule's, rebuilt once a frame in the input step; without a module there are no touches.
class Input {
public:
    // The mouse, and whichever finger stands in for it on a touch screen.
    static constexpr int kPrimaryFinger = 0;

    static int touchCount();
    // The touches in the order their fingers went down (stable across frames). An index out of
    // range yields a default touch and a log line.
    static Touch GetTouch(int index);
    // The touch of a finger this frame, or nullptr.
    static const Touch* FindTouch(int fingerId);

    // The primary pointer as a mouse: button 0 only; other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The last known primary pointer position (z = 0), also while no button is held.
    static Vector3 mousePosition();
    static bool mousePresent();
};

}  // namespace eng
