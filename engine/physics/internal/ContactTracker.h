#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

namespace eng {

class Collider2D;

// Collects Box2D's contact begin/end reports (several fixtures per collider pair count as one
// contact) and turns them, after the step, into the Enter/Stay/Exit callbacks.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

    // Sends what happened since the last call. Callbacks may add or remove colliders: what they
    // change is reported next time.
    void Deliver();
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;

private:
    enum class Phase { Enter, Stay, Exit };
    struct Key {
        const Collider2D* a;
        const Collider2D* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.a) ^ (std::hash<const void*>()(k.b) * 31);
        }
    };
    struct Pair {
        Ref<Collider2D> a, b;
        int fixtures = 0;
        bool trigger = false;
        bool enteredThisStep = false;
        std::vector<ContactPoint2D> points;  // normals point from a to b
        Vector2 relativeVelocity{0, 0};      // b's velocity relative to a's
    };
    // An Enter or Exit with its pair as it was then (Stays are looked up when sent).
    struct Report {
        Phase phase;
        Pair pair;
    };

    static Key KeyOf(const Collider2D* a, const Collider2D* b);
    static Key KeyOf(b2Contact* contact);
    static void ReadContact(b2Contact* contact, Pair& pair);
    void Send(Phase phase, const Pair& pair);
    void SendTo(Collider2D* self, Collider2D* other, Phase phase, const Pair& pair, bool flip);

    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::vector<Report> pending_, sending_;
    std::vector<Key> staying_;
    Pair stayPair_;
    Collision2D collision_;  // reused, so its contact list keeps its room
};

}  // namespace eng
