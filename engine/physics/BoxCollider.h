#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ray.h"

namespace eng {

// A 3D box on its object's transform, a touch target found by Physics ray casts. Rotation,
// parenting and non-uniform scale are honoured exactly; a box whose transform is scaled to zero is
// never hit. A box without a size (all zero, the default) fits itself to what its object draws
// when it wakes, or takes the unit size when there is none.
class BoxCollider : public Behaviour {
public:
    const Vector3& center() const { return center_; }
    void set_center(const Vector3& c);
    const Vector3& size() const { return size_; }
    void set_size(const Vector3& s);

    // The world-space box around the collider.
    Bounds bounds() const;
    // Distance along the ray to where it enters the box, when that is within maxDistance. A ray
    // that starts inside the box does not hit it.
    bool IntersectRay(const Ray& ray, float maxDistance, float& distance) const;

    static void Reflect(FieldTable<BoxCollider>& t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDetached() override;

private:
    friend class Physics;
    // World pose of the box, recomputed only when the transform or the box changed.
    struct WorldShape {
        uint64_t version = 0;
        Matrix4x4 worldToLocal{1.0f};
        Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};
        bool degenerate = false;
    };
    const WorldShape& Shape() const;
    void FitToRenderer();

    Vector3 center_{0, 0, 0};
    Vector3 size_{0, 0, 0};
    mutable WorldShape shape_;
    int registrySlot_ = -1;
};

}  // namespace eng
