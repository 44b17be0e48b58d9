/*
 * Connects collider components to Physics2DModule and their Box2D fixtures. Enabling adds the
 * collider to the module, disabling or destroying removes it, and the setters request a rebuild
 * while module_ is set. The geometry queries sync transforms first and then read the fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DModule.h"

namespace eng {

Collider2D::~Collider2D() {
    // Covers a collider that is destroyed while still registered, so the module is not left with a
    // dangling pointer.
    if (module_) module_->RemoveCollider(this);
}

void Collider2D::Reflect(FieldTable<Collider2D>& t) {
    t.Property<bool>("isTrigger", [](const Collider2D& c) { return c.isTrigger(); },
                     [](Collider2D& c, const bool& v) { c.set_isTrigger(v); });
    t.Property<Vector2>("offset", [](const Collider2D& c) { return c.offset(); },
                        [](Collider2D& c, const Vector2& v) { c.set_offset(v); });
    t.Property<PhysicsMaterial2D>("sharedMaterial", [](const Collider2D& c) { return c.sharedMaterial(); },
                                  [](Collider2D& c, const PhysicsMaterial2D& v) { c.set_sharedMaterial(v); });
    t.Property<float>("density", [](const Collider2D& c) { return c.density(); },
                      [](Collider2D& c, const float& v) { c.set_density(v); });
}

void Collider2D::OnEnable() {
    if (Physics2DModule* m = Physics2DModule::Find()) m->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (module_) module_->RemoveCollider(this);
}

void Collider2D::MarkShapeDirty() {
    // Without a module the new value is simply stored, and there is nothing to rebuild.
    if (module_) module_->RebuildCollider(this);
}

void Collider2D::set_isTrigger(bool on) {
    isTrigger_ = on;
    MarkShapeDirty();
}

void Collider2D::set_offset(const Vector2& o) {
    offset_ = o;
    MarkShapeDirty();
}

void Collider2D::set_sharedMaterial(const PhysicsMaterial2D& m) {
    material_ = m;
    MarkShapeDirty();
}

void Collider2D::set_density(float d) {
    density_ = d;
    MarkShapeDirty();
}

Bounds2D Collider2D::bounds() const {
    // Fixtures hold their own pose, so pending transform changes have to reach them before they
    // are measured.
    if (module_) module_->SyncTransforms();
    // With no fixtures the answer is a zero-size box at the transform's position, with the offset
    // left out.
    if (fixtures_.empty()) {
        const Vector3 p = transform()->position();
        return {{p.x, p.y}, {p.x, p.y}};
    }
    Bounds2D out;
    bool first = true;
    for (b2Fixture* f : fixtures_) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        // Box2D pads polygons with a thin skin; the outline itself is what was asked for.
        if (f->GetType() == b2Shape::e_polygon) {
            // For a polygon m_radius is only the skin: with 0.01, a unit box at the origin
            // measures -0.51 to 0.51 and is trimmed to -0.5 to 0.5. For a circle it is the real
            // radius and must stay.
            const b2Vec2 skin(f->GetShape()->m_radius, f->GetShape()->m_radius);
            box.lowerBound += skin;
            box.upperBound -= skin;
        }
        const Bounds2D b{{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
        // The first box replaces the default one; merging instead would stretch a box from 3 to 4
        // into 0 to 4.
        if (first) out = b;
        else out.Encapsulate(b);
        first = false;
    }
    return out;
}

bool Collider2D::OverlapPoint(const Vector2& worldPoint) const {
    if (module_) module_->SyncTransforms();
    // One fixture containing the point is enough, and a collider without fixtures contains none.
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return module_ && module_->IsTouching(this, &other);
}

}  // namespace eng
