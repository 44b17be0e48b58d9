#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/FieldTable.h"
#include "engine/core/LocalBoundsSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace eng {

namespace {

// Where a ray (any direction length) enters and leaves an axis-aligned box, in units of the
// direction; false when it misses or the box lies wholly behind the origin.
bool SlabIntersect(const Vector3& lo, const Vector3& hi, const Vector3& origin, const Vector3& dir, float& enter,
                   float& exit) {
    enter = -std::numeric_limits<float>::infinity();
    exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(dir[axis]) < 1e-12f) {
            // Parallel to this pair of faces: inside the slab or never.
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / dir[axis];
        float t1 = (hi[axis] - origin[axis]) / dir[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    return exit >= 0;
}

bool IsZeroSize(const Vector3& s) { return s.x == 0 && s.y == 0 && s.z == 0; }

}  // namespace

void BoxCollider::set_center(const Vector3& c) {
    center_ = c;
    shape_.version = 0;
    Physics::Changed(this);
}

void BoxCollider::set_size(const Vector3& s) {
    size_ = s;
    shape_.version = 0;
    Physics::Changed(this);
}

void BoxCollider::Reflect(FieldTable<BoxCollider>& t) {
    t.Property<Vector3>(
        "center", [](const BoxCollider& c) { return c.center(); },
        [](BoxCollider& c, const Vector3& v) { c.set_center(v); });
    t.Property<Vector3>(
        "size", [](const BoxCollider& c) { return c.size(); }, [](BoxCollider& c, const Vector3& v) { c.set_size(v); });
}

void BoxCollider::Awake() {
    // A box with no size yet (added by code, or data that gives none) fits itself; a copy keeps
    // the size of its original.
    if (IsZeroSize(size_)) FitToRenderer();
}

void BoxCollider::FitToRenderer() {
    const auto* source = GetComponent<LocalBoundsSource>();
    const Bounds local = source ? source->localBounds() : Bounds({0, 0, 0}, {1, 1, 1});
    set_center(local.center);
    set_size(local.size);
}

void BoxCollider::OnEnable() { Physics::Add(this); }
void BoxCollider::OnDisable() { Physics::Remove(this); }
void BoxCollider::OnDetached() { Physics::Remove(this); }

const BoxCollider::WorldShape& BoxCollider::Shape() const {
    const uint64_t version = transform()->version();
    if (shape_.version == version) return shape_;
    const Matrix4x4& toWorld = transform()->localToWorldMatrix();
    const glm::mat3 linear(toWorld);
    shape_.version = version;
    shape_.degenerate = std::abs(glm::determinant(linear)) < 1e-30f;
    if (!shape_.degenerate) shape_.worldToLocal = glm::inverse(toWorld);
    // The world box of an oriented box: its centre moved, its half extents summed over the axes.
    const Vector3 worldCenter = Vector3(toWorld * Vector4(center_, 1));
    const Vector3 half = glm::abs(size_) * 0.5f;
    Vector3 reach(0, 0, 0);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(toWorld[axis])) * half[axis];
    shape_.boundsMin = worldCenter - reach;
    shape_.boundsMax = worldCenter + reach;
    return shape_;
}

Bounds BoxCollider::bounds() const {
    const WorldShape& s = Shape();
    return Bounds::FromMinMax(s.boundsMin, s.boundsMax);
}

bool BoxCollider::IntersectRay(const Ray& ray, float maxDistance, float& distance) const {
    const WorldShape& s = Shape();
    if (s.degenerate) return false;
    float enter = 0, exit = 0;
    // The cheap world box first: most boxes are nowhere near the ray.
    if (!SlabIntersect(s.boundsMin, s.boundsMax, ray.origin, ray.direction, enter, exit) || enter > maxDistance)
        return false;
    // The exact test in the box's own space; the ray parameter carries over unchanged, so it is
    // still the world distance along the unit direction.
    const Vector3 origin = Vector3(s.worldToLocal * Vector4(ray.origin, 1));
    const Vector3 dir = Vector3(s.worldToLocal * Vector4(ray.direction, 0));
    const Vector3 half = glm::abs(size_) * 0.5f;
    if (!SlabIntersect(center_ - half, center_ + half, origin, dir, enter, exit)) return false;
    if (enter < 0 || enter > maxDistance) return false;
    distance = enter;
    return true;
}

}  // namespace eng
