/*
 * Gives a pinball its new velocity when it touches a wall piece. The two physics callbacks find
 * the ball's body, ask CollisionThrow or TriggerThrow for a velocity by the wall's danzhu kind,
 * and apply it only when the answer is true. On a collision, a wall of kind refresh restarts the
 * machine instead.
 */
#include "game/rooms/Bianjie.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/DanzhuManager.h"

namespace {

constexpr float kTiny = 1e-5f;
// A flipper kicks harder the farther out the ball meets it; past the face's reach it kicks as at
// 0.48, just short of straight up.
constexpr float kFlipperReach = 0.5f;
constexpr float kBeyondReach = 0.48f;
constexpr float kFlipperSpeedPerUnit = 16;

constexpr SoundType kWallSounds[] = {SoundType::danzhu1, SoundType::danzhu2, SoundType::danzhu3,
                                     SoundType::danzhu4};

float Length(const eng::Vector2& d) { return std::sqrt(d.x * d.x + d.y * d.y); }

// Rescales d to the given speed. A vector too short to have a direction gives zero, which also
// avoids dividing by its length.
eng::Vector2 Along(const eng::Vector2& d, float speed) {
    const float length = Length(d);
    return length <= kTiny ? eng::Vector2{0, 0} : d * (speed / length);
}

eng::Vector2 WorldXY(const eng::Transform* t) {
    const eng::Vector3 p = t->position();
    return {p.x, p.y};
}

}  // namespace

void Bianjie::OnCollisionEnter2D(const eng::Collision2D& collision) {
    eng::Rigidbody2D* ball = collision.rigidbody;
    if (!ball) return;
    // The integer range leaves out its upper end, so 0 to 3 index the four sounds.
    AudioManager::Instance()->PlaySound(kWallSounds[eng::Random::Range(0, 4)]);
    if (danzhu == _Danzhu::refresh) {
        // The search for the machine starts at the ball's parent; without a parent or a
        // DanzhuManager above it nothing restarts.
        eng::Transform* holder = ball->transform()->parent();
        if (auto* machine = holder ? holder->gameObject()->GetComponentInParent<DanzhuManager>() : nullptr)
            machine->ReStart();
        return;
    }
    eng::Vector2 velocity;
    if (CollisionThrow(WorldXY(ball->transform()), velocity)) ball->set_velocity(velocity);
}

void Bianjie::OnTriggerEnter2D(eng::Collider2D* other) {
    eng::Rigidbody2D* ball = other ? other->attachedRigidbody() : nullptr;
    if (!ball) return;
    eng::Vector2 velocity;
    if (TriggerThrow(eng::Random::Range(0, 100), velocity)) ball->set_velocity(velocity);
}

bool Bianjie::CollisionThrow(const eng::Vector2& ball, eng::Vector2& velocity) {
    switch (danzhu) {
        case _Danzhu::start:
            velocity = {0, speed};
            return true;
        case _Danzhu::suiji:
            // Points from the wall's position to the ball, so the ball is pushed straight off the
            // bumper wherever it hits.
            velocity = Along(ball - WorldXY(transform()), speed);
            return true;
        case _Danzhu::add:
            velocity = EdgeThrow();
            return true;
        case _Danzhu::left:
        case _Danzhu::right:
            // Tested before FlipperThrow, which would otherwise overwrite speed for a kick that
            // never happens.
            if (!enabled()) return false;
            velocity = FlipperThrow(ball, danzhu == _Danzhu::left ? 1.0f : -1.0f);
            return true;
        case _Danzhu::refresh:
            return false;
    }
    return false;
}

bool Bianjie::TriggerThrow(int n, eng::Vector2& velocity) const {
    if (danzhu == _Danzhu::add) {
        velocity = EdgeThrow();
        return true;
    }
    if (danzhu != _Danzhu::suiji) return false;
    // The two components add up to speed: n 25 with speed 8 gives 2 across and 6 up. n 0 throws
    // straight up, and 99 almost sideways.
    const float share = static_cast<float>(n) / 100;
    velocity = {speed * share, speed * (1 - share)};
    return true;
}

// Along the normal of the edge's first segment, always downwards; a vertical edge throws sideways,
// towards the side its first segment faces, which is the limit of the sloped case.
eng::Vector2 Bianjie::EdgeThrow() const {
    const auto* edge = GetComponent<eng::EdgeCollider2D>();
    if (!edge || edge->points().size() < 2) return {0, 0};
    const eng::Vector2 p0 = edge->points()[0], p1 = edge->points()[1];
    const float dx = p1.x - p0.x, dy = p1.y - p0.y;
    if (std::abs(dx) <= kTiny) return {dy > 0 ? speed : (dy < 0 ? -speed : 0.0f), 0};
    const float k = dy / dx;
    // The factor makes the length equal to speed: a slope of 1 with speed 10 gives about (7.07,
    // -7.07).
    return eng::Vector2{k, -1} * (speed / std::sqrt(1 + k * k));
}

// The distance r from the pivot sets both strength and angle, and side is 1 for a kick towards
// positive x, -1 for the other way. At r 0.25 the speed is 4 and the parts are 0.5 and 0.5, a 45
// degree kick. At 0.6, r becomes 0.48, giving speed 7.68 and parts 0.04 across and 0.96 up.
eng::Vector2 Bianjie::FlipperThrow(const eng::Vector2& ball, float side) {
    const eng::Transform* pivot = transform()->parent() ? transform()->parent() : transform();
    float r = Length(ball - WorldXY(pivot));
    if (r > kFlipperReach) r = kBeyondReach;
    speed = kFlipperSpeedPerUnit * r;
    const float a = 2 * r, b = 1 - a;
    return Along({side * b, a}, speed);
}

void Bianjie::Reflect(eng::FieldTable<Bianjie>& t) {
    t.Field("speed", &Bianjie::speed).Field("danzhu", &Bianjie::danzhu);
}
