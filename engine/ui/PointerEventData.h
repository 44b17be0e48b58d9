#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

class Camera;

// One pointer's state as the event system sees it, handed to every pointer event handler.
class PointerEventData {
public:
    int pointerId = 0;
    // Screen pixels, origin bottom-left.
    Vector2 position{0, 0};
    // Movement since the previous frame.
    Vector2 delta{0, 0};
    Vector2 pressPosition{0, 0};

    // The object the pointer is over, and every object above it that got an enter.
    Ref<GameObject> pointerEnter;
    std::vector<Ref<GameObject>> hovered;
    // The object that took the press (its down handler, or click handler when it has no down handler).
    Ref<GameObject> pointerPress;
    // The object hit at press, whether or not it handles it.
    Ref<GameObject> rawPointerPress;
    // The object of the previous press (double taps count up clickCount).
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    // A handler may clear it at press to start dragging at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    // The camera of the canvas under the pointer now, and the one it was pressed through (nullptr
    // for overlay canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool pressed() const { return pressed_; }

private:
    friend class EventSystem;
    bool pressed_ = false;
    bool seenThisFrame_ = false;
};

}  // namespace eng
