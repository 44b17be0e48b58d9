/*
 * Finds the object under a screen point. Pick goes through the cameras from last to first, and
 * PickIn returns the nearest hit of one camera, comparing a 3D raycast with the 2D colliders at
 * that point. The first camera with a hit ends the search, even if another has something nearer.
 */
#include "engine/input/ColliderPicker.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/render/Camera.h"

namespace eng {

GameObject* ColliderPicker::Pick(const Vector2& screenPoint) {
    const auto& cameras = Camera::allCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera& camera = **it;
        if (camera.targetTexture || !camera.pixelRect().Contains(screenPoint)) continue;
        if (GameObject* found = PickIn(camera, screenPoint).object) return found;
    }
    return nullptr;
}

ColliderPicker::Candidate ColliderPicker::PickIn(const Camera& camera, const Vector2& screenPoint) {
    // An object needs a layer that this camera shows and that default raycasts include.
    const int mask = camera.cullingMask & Physics::kDefaultRaycastLayers;
    const Ray ray = camera.ScreenPointToRay({screenPoint, 0});
    const float reach = camera.farClipPlane - camera.nearClipPlane;
    Candidate best;
    if (RaycastHit hit = Physics::Raycast(ray, reach, mask)) best = {hit.collider->gameObject(), hit.distance};
    Physics2DModule* physics2D = Physics2DModule::Find();
    if (!physics2D) return best;
    // A 2D collider lies in the plane of its object: its distance is where the ray meets that plane.
    physics2D->OverlapPointAll(Vector2(camera.ScreenToWorldPoint({screenPoint, 0})), mask, overlaps_);
    for (Collider2D* c : overlaps_) {
        const float d = glm::dot(c->transform()->position() - ray.origin, ray.direction);
        // Drops 2D colliders behind the ray's start or beyond the range the 3D raycast used.
        if (d < 0 || d > reach) continue;
        // A strict comparison, so at equal distance the 3D hit or the earlier 2D collider stays.
        if (!best.object || d < best.distance) best = {c->gameObject(), d};
    }
    return best;
}

}  // namespace eng
