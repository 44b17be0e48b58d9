#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/Bounds2D.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace eng {

class Physics2DModule;
class Rigidbody2D;
class ShapeBuilder;
class Transform;

// A 2D collision outline on its object's transform. It follows the transform (moves, parenting,
// tweens); without a Rigidbody2D on itself or a parent it is static.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool on);
    const Vector2& offset() const { return offset_; }
    void set_offset(const Vector2& o);
    const PhysicsMaterial2D& sharedMaterial() const { return material_; }
    void set_sharedMaterial(const PhysicsMaterial2D& m);
    float density() const { return density_; }
    void set_density(float d);

    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // World-space box around the collider (empty at the transform while not in the simulation).
    Bounds2D bounds() const;
    bool OverlapPoint(const Vector2& worldPoint) const;
    bool IsTouching(const Collider2D& other) const;

    static void Reflect(FieldTable<Collider2D>& t);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The outline in the object's own space (offset included), through the builder.
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    // Call after changing the outline.
    void MarkShapeDirty();

private:
    friend class Physics2DModule;
    Physics2DModule* module_ = nullptr;
    const Transform* followed_ = nullptr;  // the object's transform, kept for the per-query sync
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    Affine2D frame_;  // object space to body space when the fixtures were made
    uint64_t seenVersion_ = 0;
    mutable uint32_t queryMark_ = 0;

    bool isTrigger_ = false;
    Vector2 offset_{0, 0};
    PhysicsMaterial2D material_;
    float density_ = 1;
};

}  // namespace eng
