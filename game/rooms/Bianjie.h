#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "game/rooms/_Danzhu.h"

namespace eng {
class Rigidbody2D;
}

// One wall piece of the pinball table, on the object of its 2D collider. A contact replaces the
// ball's velocity by the throw of the wall's kind; the physics does the rest. A flipper face kicks
// only while this behaviour is enabled, which its flipper does while it is raised.
class Bianjie : public eng::MonoBehaviour {
public:
    // World units a second; a flipper face overwrites it with the speed of its last kick.
    float speed = 0;
    _Danzhu danzhu = _Danzhu::start;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    // The velocity a collision with this wall gives a ball at `ball` (world x and y); false when
    // the wall leaves the velocity to the physics (a lowered flipper face, the drain).
    bool CollisionThrow(const eng::Vector2& ball, eng::Vector2& velocity);
    // The same for a pass through a trigger wall; n (0 to 99) picks a bumper's angle.
    bool TriggerThrow(int n, eng::Vector2& velocity) const;

    static void Reflect(eng::FieldTable<Bianjie>& t);

private:
    eng::Vector2 EdgeThrow() const;
    eng::Vector2 FlipperThrow(const eng::Vector2& ball, float side);
};
