#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class Physics2DModule;

ENG_ENUM(RigidbodyType2D, int, Dynamic, Kinematic, Static)
// Flags; FreezePosition and FreezeAll are the usual combinations.
ENG_ENUM(RigidbodyConstraints2D, int, None = 0, FreezePositionX = 1, FreezePositionY = 2, FreezePosition = 3,
         FreezeRotation = 4, FreezeAll = 7)
ENG_ENUM(ForceMode2D, int, Force, Impulse)

// A simulated body. The colliders on its object and its children move with it; the body writes its
// pose back to the transform after each step, and a transform moved by code moves the body.
// Angles are degrees, counter-clockwise.
class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void set_bodyType(RigidbodyType2D t);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    // 0 keeps the mass the colliders' areas and densities give.
    float mass() const;
    void set_mass(float m);
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float g);
    float drag() const { return drag_; }
    void set_drag(float d);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float d);
    RigidbodyConstraints2D constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints2D c);
    bool simulated() const { return simulated_; }
    void set_simulated(bool on);

    Vector2 velocity() const;
    void set_velocity(const Vector2& v);
    float angularVelocity() const;
    void set_angularVelocity(float degreesPerSecond);
    Vector2 position() const;
    float rotation() const;

    // Kinematic bodies arrive there at the next step, pushing what is in the way.
    void MovePosition(const Vector2& p);
    void MoveRotation(float degrees);
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    bool IsSleeping() const;
    void WakeUp();

    static void Reflect(FieldTable<Rigidbody2D>& t);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DModule;
    bool Frozen(RigidbodyConstraints2D flag) const {
        return (static_cast<int>(constraints_) & static_cast<int>(flag)) != 0;
    }
    void ApplySettings();
    void ApplyMass();

    Physics2DModule* module_ = nullptr;
    b2Body* body_ = nullptr;
    uint64_t seenVersion_ = 0;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_{0, 0};
    bool hasRotationTarget_ = false;
    float rotationTarget_ = 0;
    Vector2 frozenFrom_{0, 0};
    Vector2 writtenPosition_{0, 0};
    float writtenAngle_ = 0;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 0;
    float gravityScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    bool simulated_ = true;
    Vector2 pendingVelocity_{0, 0};
    float pendingAngularVelocity_ = 0;
};

}  // namespace eng
