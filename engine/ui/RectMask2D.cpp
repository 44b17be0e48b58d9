/*
 * Works out what masks let through in two ways: ScreenRect combines them into one screen
 * rectangle, while PassesClipping tests a single point. Both climb the parent chain and skip masks
 * that are switched off.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {

// Returns the box enclosing the four projected corners, so a rotated rect yields an area larger
// than itself.
Rect ScreenBounds(const RectTransform& rect, const Camera* camera) {
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    // Starts inside out, so the first corner sets both limits.
    Vector2 lo(1e30f), hi(-1e30f);
    for (const Vector3& c : corners) {
        const Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, c);
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 lo = glm::max(a.min(), b.min()), hi = glm::min(a.max(), b.max());
    // Rects that do not overlap get size 0 instead of a negative one: spans 0..100 and 150..200
    // give lo 150, hi 100 and width 0.
    return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
}

}  // namespace

Rect RectMask2D::ScreenRect(const Camera* camera) const {
    RectTransform* own = gameObject()->rectTransform();
    if (!own) return {};
    Rect r = ScreenBounds(*own, camera);
    for (Transform* t = own->parent(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        RectTransform* maskRect = t->gameObject()->rectTransform();
        if (mask && maskRect && mask->isActiveAndEnabled()) r = Intersect(r, ScreenBounds(*maskRect, camera));
    }
    return r;
}

bool RectMask2D::PassesClipping(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
    // Starts at the parent, so a mask on the rect's own object does not clip it. Each mask is
    // tested against its actual rect rather than its screen bounds, which keeps rotated masks
    // exact.
    for (Transform* t = rect.parent(); t; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask2D>();
        RectTransform* maskRect = t->gameObject()->rectTransform();
        if (mask && maskRect && mask->isActiveAndEnabled() &&
            !RectTransformUtility::RectangleContainsScreenPoint(*maskRect, screenPoint, camera))
            return false;
    }
    return true;
}

}  // namespace eng
