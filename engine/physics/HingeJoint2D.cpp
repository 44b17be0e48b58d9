/*
 * Holds the settings of a hinge and passes them to a Box2D revolute joint that Physics2DModule
 * makes and destroys. Changes to anchors, bodies or collision make the joint anew, while motor and
 * limit changes are applied to the live joint. module_ is set only while the hinge is registered
 * and joint_ may be null even then, so setters store their value first and it takes effect when a
 * joint is made.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include "engine/core/FieldTable.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

HingeJoint2D::~HingeJoint2D() {
    if (module_) module_->RemoveJoint(this);
}

void HingeJoint2D::Reflect(FieldTable<HingeJoint2D>& t) {
    t.Property<Vector2>("anchor", [](const HingeJoint2D& j) { return j.anchor(); },
                        [](HingeJoint2D& j, const Vector2& v) { j.set_anchor(v); });
    t.Property<Vector2>("connectedAnchor", [](const HingeJoint2D& j) { return j.connectedAnchor(); },
                        [](HingeJoint2D& j, const Vector2& v) { j.set_connectedAnchor(v); });
    // Writing connectedAnchor switches this flag off, so it is listed after it: values written in
    // this order end with the flag as given, not with false.
    t.Property<bool>("autoConfigureConnectedAnchor", [](const HingeJoint2D& j) { return j.autoConfigureConnectedAnchor(); },
                     [](HingeJoint2D& j, const bool& v) { j.set_autoConfigureConnectedAnchor(v); });
    t.Property<Ref<Rigidbody2D>>("connectedBody", [](const HingeJoint2D& j) { return j.connectedBody_; },
                                 [](HingeJoint2D& j, const Ref<Rigidbody2D>& v) { j.set_connectedBody(v.get()); });
    t.Property<bool>("enableCollision", [](const HingeJoint2D& j) { return j.enableCollision(); },
                     [](HingeJoint2D& j, const bool& v) { j.set_enableCollision(v); });
    t.Property<bool>("useMotor", [](const HingeJoint2D& j) { return j.useMotor(); },
                     [](HingeJoint2D& j, const bool& v) { j.set_useMotor(v); });
    t.Property<JointMotor2D>("motor", [](const HingeJoint2D& j) { return j.motor(); },
                             [](HingeJoint2D& j, const JointMotor2D& v) { j.set_motor(v); });
    t.Property<bool>("useLimits", [](const HingeJoint2D& j) { return j.useLimits(); },
                     [](HingeJoint2D& j, const bool& v) { j.set_useLimits(v); });
    t.Property<JointAngleLimits2D>("limits", [](const HingeJoint2D& j) { return j.limits(); },
                                   [](HingeJoint2D& j, const JointAngleLimits2D& v) { j.set_limits(v); });
}

void HingeJoint2D::OnEnable() {
    if (Physics2DModule* m = Physics2DModule::Find()) m->AddJoint(this);
}

void HingeJoint2D::OnDisable() {
    if (module_) module_->RemoveJoint(this);
}

// A new joint takes the bodies' current relative angle as its zero, so a change that comes through
// here also restarts jointAngle and the range the limits are measured from.
void HingeJoint2D::Remake() {
    if (module_) module_->RecreateJoint(this);
}

void HingeJoint2D::set_anchor(const Vector2& a) {
    anchor_ = a;
    Remake();
}

void HingeJoint2D::set_connectedAnchor(const Vector2& a) {
    connectedAnchor_ = a;
    // An anchor set by hand must survive the next remake, which would overwrite it while this flag
    // is on.
    autoConfigure_ = false;
    Remake();
}

void HingeJoint2D::set_autoConfigureConnectedAnchor(bool on) {
    autoConfigure_ = on;
    Remake();
}

void HingeJoint2D::set_connectedBody(Rigidbody2D* body) {
    connectedBody_.Reset(body);
    Remake();
}

void HingeJoint2D::set_enableCollision(bool on) {
    enableCollision_ = on;
    Remake();
}

void HingeJoint2D::set_useMotor(bool on) {
    useMotor_ = on;
    ApplyMotorAndLimits();
}

void HingeJoint2D::set_motor(const JointMotor2D& m) {
    motor_ = m;
    ApplyMotorAndLimits();
}

void HingeJoint2D::set_useLimits(bool on) {
    useLimits_ = on;
    ApplyMotorAndLimits();
}

void HingeJoint2D::set_limits(const JointAngleLimits2D& l) {
    limits_ = l;
    ApplyMotorAndLimits();
}

void HingeJoint2D::ApplyMotorAndLimits() {
    if (!joint_) return;
    joint_->EnableMotor(useMotor_);
    joint_->SetMotorSpeed(motor_.motorSpeed * kDeg2Rad);
    joint_->SetMaxMotorTorque(motor_.maxMotorTorque);
    joint_->EnableLimit(useLimits_);
    // Box2D needs the lower limit first, so the pair is put in order: min 45 and max -45 become
    // -45 to 45 degrees, about -0.785 to 0.785 radians.
    joint_->SetLimits(std::min(limits_.min, limits_.max) * kDeg2Rad, std::max(limits_.min, limits_.max) * kDeg2Rad);
    // Body B is the hinge's own body, as TryCreateJoint sets it up; waking it lets the new values
    // act at the next step.
    joint_->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const { return joint_ ? joint_->GetJointAngle() * kRad2Deg : 0; }

float HingeJoint2D::jointSpeed() const { return joint_ ? joint_->GetJointSpeed() * kRad2Deg : 0; }

void JointMotor2D::Reflect(FieldTable<JointMotor2D>& t) {
    t.Field("motorSpeed", &JointMotor2D::motorSpeed).Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointAngleLimits2D::Reflect(FieldTable<JointAngleLimits2D>& t) {
    t.Field("min", &JointAngleLimits2D::min).Field("max", &JointAngleLimits2D::max);
}

}  // namespace eng
