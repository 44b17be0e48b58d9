#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2RevoluteJoint;

namespace eng {

class Physics2DModule;
class Rigidbody2D;

struct JointMotor2D {
    float motorSpeed = 0;  // degrees per second, counter-clockwise
    float maxMotorTorque = 10000;
    static void Reflect(FieldTable<JointMotor2D>& t);
};

struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 359;
    static void Reflect(FieldTable<JointAngleLimits2D>& t);
};

// Pins the Rigidbody2D on its object to a connected body (or to a fixed world point) so that it
// can only turn about the anchor, optionally driven by a motor and held between angle limits.
class HingeJoint2D : public Behaviour {
public:
    ~HingeJoint2D() override;

    // In the own body's space.
    const Vector2& anchor() const { return anchor_; }
    void set_anchor(const Vector2& a);
    // In the connected body's space, or in world space without one.
    const Vector2& connectedAnchor() const { return connectedAnchor_; }
    void set_connectedAnchor(const Vector2& a);
    // Places connectedAnchor where the anchor is when the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void set_autoConfigureConnectedAnchor(bool on);
    // Without one the body hangs on a fixed point of the world.
    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void set_connectedBody(Rigidbody2D* body);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void set_enableCollision(bool on);

    bool useMotor() const { return useMotor_; }
    void set_useMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void set_motor(const JointMotor2D& m);
    bool useLimits() const { return useLimits_; }
    void set_useLimits(bool on);
    const JointAngleLimits2D& limits() const { return limits_; }
    void set_limits(const JointAngleLimits2D& l);

    // The own body's turn relative to the connected one since the joint was made, in degrees.
    float jointAngle() const;
    float jointSpeed() const;
    bool isConnected() const { return joint_ != nullptr; }

    static void Reflect(FieldTable<HingeJoint2D>& t);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DModule;
    friend class JointGoodbye;
    void ApplyMotorAndLimits();
    void Remake();

    Physics2DModule* module_ = nullptr;
    b2RevoluteJoint* joint_ = nullptr;
    Vector2 anchor_{0, 0};
    Vector2 connectedAnchor_{0, 0};
    bool autoConfigure_ = true;
    Ref<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
};

}  // namespace eng
