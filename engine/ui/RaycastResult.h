#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Graphic;
class GraphicRaycaster;

// One UI element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<GraphicRaycaster> module;
    // Along the camera's ray to the element (0 for overlay canvases).
    float distance = 0;
    // Drawing order within its canvas: higher is drawn later, so nearer.
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector2 screenPosition{0, 0};
    Vector3 worldPosition{0, 0, 0};
    bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace eng
