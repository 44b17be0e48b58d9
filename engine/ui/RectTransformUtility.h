#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ray.h"

namespace eng {

class Camera;
class RectTransform;

// Screen points and rect transforms. A null camera means an overlay canvas, whose world is the
// screen in pixels; with a camera the point is cast as a ray onto the rect's plane.
class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // False when the ray runs parallel to the rect's plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The point in the rect's local space (relative to its pivot).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
};

}  // namespace eng
