#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

namespace eng {

class Camera;
class RectTransform;

// Clips the graphics below it to its own rect (a scroll view's viewport): they are drawn only
// inside it, and rows scrolled out of view cannot be touched.
class RectMask2D : public Behaviour {
public:
    // The screen rectangle (pixels, bottom-left origin) it lets through: its rect's bounds on the
    // screen, within those of the switched-on masks above it.
    Rect ScreenRect(const Camera* camera) const;
    // False when a switched-on mask above the rect does not hold the point.
    static bool PassesClipping(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera);

    static void Reflect(FieldTable<RectMask2D>&) {}
};

}  // namespace eng
