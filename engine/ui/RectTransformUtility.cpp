/*
 * Converts between screen points and rects by casting a ray onto the rect's plane. The calls build
 * on each other: screen to world, world to local, then local against the rect, and a failed cast
 * passes false up the chain.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"

namespace eng {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& p) {
    if (camera) return camera->ScreenPointToRay({p.x, p.y, 0});
    // Overlay rays start at z -100 and run along +z, so they keep the pointer's x and y when they
    // meet the canvas.
    return Ray({p.x, p.y, -100}, {0, 0, 1});
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = rect.rotation() * Vector3(0, 0, -1);
    const float facing = glm::dot(ray.direction, normal);
    // Nearly parallel, so the division below would blow up. worldPoint stays unwritten, and
    // callers must check the result before using it.
    if (std::fabs(facing) < 1e-6f) return false;
    // For an overlay rect at z 0 facing the ray, the dot product is -100 and facing is -1, giving
    // a distance of 100 and a hit at z 0.
    const float distance = glm::dot(rect.position() - ray.origin, normal) / facing;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // Local space is also the space of rect(), so the result can be tested with Contains directly.
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace eng
