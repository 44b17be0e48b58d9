/*
 * Keeps a body's settings in its own fields and mirrors them into a Box2D body while one exists.
 * Setters store the value first and forward it only when body_ is set, so values given earlier are
 * kept, and ApplySettings pushes the stored set onto the body in one go. Enabling and disabling
 * add the component to and remove it from the physics module. Angles are degrees here and radians
 * in Box2D, so they are converted at each crossing.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DModule.h"

namespace eng {

namespace {

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        // Dynamic lands here, as does a value outside the enum.
        default: return b2_dynamicBody;
    }
}

// Declares a serialised property through the component's getter and setter.
template <class V, class Get, class Set>
void Prop(FieldTable<Rigidbody2D>& t, const char* name, Get get, Set set) {
    t.Property<V>(name, [get](const Rigidbody2D& r) { return (r.*get)(); },
                  [set](Rigidbody2D& r, const V& v) { (r.*set)(v); });
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // The module lists bodies by raw pointer, so a component must leave that list before its
    // memory goes.
    if (module_) module_->RemoveBody(this);
}

void Rigidbody2D::Reflect(FieldTable<Rigidbody2D>& t) {
    Prop<RigidbodyType2D>(t, "bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::set_bodyType);
    // The set mass, not the one the colliders give, so that a copy keeps deriving its own.
    t.Property<float>("mass", [](const Rigidbody2D& r) { return r.mass_; },
                      [](Rigidbody2D& r, const float& v) { r.set_mass(v); });
    Prop<float>(t, "gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::set_gravityScale);
    Prop<float>(t, "drag", &Rigidbody2D::drag, &Rigidbody2D::set_drag);
    Prop<float>(t, "angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::set_angularDrag);
    Prop<RigidbodyConstraints2D>(t, "constraints", &Rigidbody2D::constraints, &Rigidbody2D::set_constraints);
    Prop<bool>(t, "simulated", &Rigidbody2D::simulated, &Rigidbody2D::set_simulated);
}

void Rigidbody2D::OnEnable() {
    // Without a module the component stays unattached and its setters only store.
    if (Physics2DModule* m = Physics2DModule::Find()) m->AddBody(this);
}

void Rigidbody2D::OnDisable() {
    if (module_) module_->RemoveBody(this);
}

void Rigidbody2D::ApplySettings() {
    if (!body_) return;
    body_->SetType(ToB2(bodyType_));
    body_->SetGravityScale(gravityScale_);
    body_->SetLinearDamping(drag_);
    body_->SetAngularDamping(angularDrag_);
    // Rotation is the only constraint with a switch on the Box2D body; the position flags are not
    // passed on here.
    body_->SetFixedRotation(Frozen(RigidbodyConstraints2D::FreezeRotation));
    body_->SetEnabled(simulated_);
    // Velocities follow the type and the rotation lock: Box2D clears both velocities when a body
    // turns static, and clears the spin when the lock changes.
    body_->SetLinearVelocity({pendingVelocity_.x, pendingVelocity_.y});
    body_->SetAngularVelocity(pendingAngularVelocity_ * kDeg2Rad);
    // Comes last because changing the type or the rotation lock makes Box2D recompute mass from
    // the fixtures, which would discard a set mass.
    ApplyMass();
}

// Box2D derives mass from the fixtures' areas; a set mass scales that, keeping the distribution.
void Rigidbody2D::ApplyMass() {
    if (!body_) return;
    // Going back to the fixtures' own mass first is what lets a set mass of 0 restore the derived
    // one: the next line then returns with nothing scaled.
    body_->ResetMassData();
    if (mass_ <= 0 || body_->GetType() != b2_dynamicBody) return;
    b2MassData md;
    body_->GetMassData(&md);
    const float c2 = b2Dot(md.center, md.center);
    const float k = md.mass > 0 ? mass_ / md.mass : 1;
    // Box2D gives inertia about the body's origin, not the centre of mass. The offset part (mass
    // times squared distance) is taken off, the rest scaled, and the offset added back for the new
    // mass. With mass 2, I 10 and the centre 1 away, setting mass 4 gives k = 2 and I = (10 - 2) *
    // 2 + 4 = 20.
    md.I = (md.I - md.mass * c2) * k + mass_ * c2;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D t) {
    bodyType_ = t;
    if (body_) {
        body_->SetType(ToB2(t));
        // The type change resets the mass to the fixtures' value, so a set mass is applied again.
        ApplyMass();
    }
}

// The derived mass is known only while a body exists; before that an unset mass reads as the
// stored value, 0 by default.
float Rigidbody2D::mass() const { return body_ && mass_ <= 0 ? body_->GetMass() : mass_; }

void Rigidbody2D::set_mass(float m) {
    mass_ = m;
    ApplyMass();
}

void Rigidbody2D::set_gravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}

void Rigidbody2D::set_drag(float d) {
    drag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void Rigidbody2D::set_angularDrag(float d) {
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

void Rigidbody2D::set_constraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    if (body_) body_->SetFixedRotation(Frozen(RigidbodyConstraints2D::FreezeRotation));
}

void Rigidbody2D::set_simulated(bool on) {
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

Vector2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::set_velocity(const Vector2& v) {
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : pendingAngularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
    // Box2D would still integrate a spin given to a body with fixed rotation.
    if (Frozen(RigidbodyConstraints2D::FreezeRotation)) degreesPerSecond = 0;
    pendingAngularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vector2 Rigidbody2D::position() const {
    // Lets a transform moved by code since the last step reach the body before its pose is read.
    if (module_) module_->SyncTransforms();
    if (!body_) {
        const Vector3 p = transform()->position();
        return {p.x, p.y};
    }
    return {body_->GetPosition().x, body_->GetPosition().y};
}

float Rigidbody2D::rotation() const {
    if (module_) module_->SyncTransforms();
    return body_ ? body_->GetAngle() * kRad2Deg : transform()->eulerAngles().z;
}

// Only records the target, so position() does not change here, and a second call before the target
// is used replaces the first.
void Rigidbody2D::MovePosition(const Vector2& p) {
    moveTarget_ = p;
    hasMoveTarget_ = true;
}

void Rigidbody2D::MoveRotation(float degrees) {
    rotationTarget_ = degrees;
    hasRotationTarget_ = true;
}

// Without a body the push is dropped, unlike a velocity, which is stored. A force acts over the
// step and an impulse at once: on mass 2, a force of 10 over a 0.02 step adds 0.1 to the speed, an
// impulse of 10 adds 5. The true argument wakes a sleeping body, which would otherwise ignore the
// push.
void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// A component without a body counts as not sleeping.
bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace eng
