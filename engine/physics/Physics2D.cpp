/*
 * Static front for the 2D queries and gravity, which looks up the current world's Physics2DModule
 * on each call and forwards to it. Without a module, gravity reads as zero, setting it does
 * nothing and queries come back empty.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Physics2DModule.h"

namespace eng {

Vector2 Physics2D::gravity() {
    Physics2DModule* m = Physics2DModule::Find();
    return m ? m->gravity() : Vector2(0, 0);
}

void Physics2D::set_gravity(const Vector2& g) {
    if (Physics2DModule* m = Physics2DModule::Find()) m->set_gravity(g);
}

RaycastHit2D Physics2D::Raycast(const Vector2& origin, const Vector2& direction, float distance, int layerMask) {
    // Reused between calls: the pointer picks every frame.
    static thread_local std::vector<RaycastHit2D> hits;
    // The module returns hits sorted by distance, so the front one is the nearest; the whole ray
    // is still gathered first.
    RaycastNonAlloc(origin, direction, hits, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, float distance,
                                                int layerMask) {
    std::vector<RaycastHit2D> hits;
    RaycastNonAlloc(origin, direction, hits, distance, layerMask);
    return hits;
}

int Physics2D::RaycastNonAlloc(const Vector2& origin, const Vector2& direction, std::vector<RaycastHit2D>& out,
                               float distance, int layerMask) {
    // Cleared here as well as in the module, so hits of an earlier call do not remain when there
    // is no module.
    out.clear();
    if (Physics2DModule* m = Physics2DModule::Find()) m->RaycastAll(origin, direction, distance, layerMask, out);
    return static_cast<int>(out.size());
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, int layerMask) {
    Physics2DModule* m = Physics2DModule::Find();
    return m ? m->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    std::vector<Collider2D*> out;
    if (Physics2DModule* m = Physics2DModule::Find()) m->OverlapPointAll(point, layerMask, out);
    return out;
}

}  // namespace eng
