#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace eng {

namespace {

// An enabled collider on an active object, with a compact copy of its world box: a cast walks
// these in order and touches a collider itself only where the ray meets its box. One world runs
// at a time, and a collider leaves as it is disabled or goes away, so nothing here outlives it.
struct Entry {
    BoxCollider* collider;
    const Transform* transform;
    uint64_t version = 0;  // of the transform when the box was copied; 0 = copy again
    Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
};

std::vector<Entry>& Registry() {
    static std::vector<Entry> entries;
    return entries;
}

// The ray with its reciprocal direction, for the broad phase. An axis the ray runs along gets a
// huge reciprocal instead of infinity, so a box edge on the ray never makes a NaN.
struct Probe {
    Vector3 origin, inverse;
    explicit Probe(const Ray& ray) : origin(ray.origin) {
        for (int axis = 0; axis < 3; ++axis) {
            const float d = ray.direction[axis];
            inverse[axis] = std::abs(d) > 1e-12f ? 1 / d : 1e30f;
        }
    }
    // May report a box the ray only grazes; never misses one it meets within maxDistance. Nearly
    // every box is rejected, so it stops at the first axis that rules one out.
    bool Meets(const Entry& e, float maxDistance) const {
        float enter = 0, exit = maxDistance;
        for (int axis = 0; axis < 3; ++axis) {
            const float t0 = (e.boundsMin[axis] - origin[axis]) * inverse[axis];
            const float t1 = (e.boundsMax[axis] - origin[axis]) * inverse[axis];
            enter = std::max(enter, std::min(t0, t1));
            exit = std::min(exit, std::max(t0, t1));
            if (enter > exit) return false;
        }
        return true;
    }
};

bool InMask(const BoxCollider& c, int layerMask) {
    const auto layer = static_cast<unsigned>(c.gameObject()->layer);
    return layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

// Calls hit(collider, distance) for every collider the ray enters within reach; the callback may
// shorten the reach as it goes.
template <class Hit>
void Cast(const Ray& ray, int layerMask, const float& reach, Hit hit) {
    const Probe probe(ray);
    for (Entry& e : Registry()) {
        const uint64_t version = e.transform->version();
        if (version != e.version) {
            const Bounds b = e.collider->bounds();
            e.boundsMin = b.min();
            e.boundsMax = b.max();
            e.version = version;
        }
        float d = 0;
        if (probe.Meets(e, reach) && InMask(*e.collider, layerMask) && e.collider->IntersectRay(ray, reach, d))
            hit(e.collider, d);
    }
}

}  // namespace

void Physics::Add(BoxCollider* collider) {
    if (collider->registrySlot_ >= 0) return;
    auto& all = Registry();
    collider->registrySlot_ = static_cast<int>(all.size());
    all.push_back({collider, collider->transform()});
}

void Physics::Remove(BoxCollider* collider) {
    const int slot = collider->registrySlot_;
    if (slot < 0) return;
    auto& all = Registry();
    all[slot] = all.back();
    all[slot].collider->registrySlot_ = slot;
    all.pop_back();
    collider->registrySlot_ = -1;
}

void Physics::Changed(BoxCollider* collider) {
    if (collider->registrySlot_ >= 0) Registry()[collider->registrySlot_].version = 0;
}

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit best;
    float reach = maxDistance;
    Cast(ray, layerMask, reach, [&](BoxCollider* c, float d) {
        if (best && d >= reach) return;
        best.collider = c;
        best.distance = reach = d;
    });
    if (best) best.point = ray.GetPoint(best.distance);
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Cast(ray, layerMask, maxDistance, [&](BoxCollider* c, float d) { hits.push_back({c, ray.GetPoint(d), d}); });
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace eng
