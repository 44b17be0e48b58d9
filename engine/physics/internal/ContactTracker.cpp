/*
 * Turns Box2D's reports about fixtures into collision and trigger callbacks about pairs of
 * colliders. The listener methods keep pairs_ as the table of pairs in contact and queue Enter and
 * Exit snapshots in pending_. Deliver later sends that queue, then a Stay for each older pair
 * still in contact. Callbacks wait for Deliver because Box2D locks the world during a step, and
 * game code may want to create or destroy bodies. Each report goes to both colliders, with normals
 * and velocity turned to the receiver's view.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

namespace {

// Relies on each fixture's user data holding the pointer to its Collider2D.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

template <class Fn>
void ForEachBehaviour(GameObject* go, Fn&& fn) {
    // Indexed and re-checked: a callback may add components or destroy the object at once.
    Ref<GameObject> alive(go);
    // Taking the count up front leaves out components that a callback adds; the second bound in
    // the loop covers removals.
    const size_t count = go->components().size();
    for (size_t i = 0; i < count && alive && i < go->components().size(); ++i)
        if (auto* mb = dynamic_cast<MonoBehaviour*>(go->components()[i].get())) fn(mb);
}

}  // namespace

// The lower address goes first, so a pair finds the same entry whichever collider Box2D lists as
// A.
ContactTracker::Key ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) { return a < b ? Key{a, b} : Key{b, a}; }

ContactTracker::Key ContactTracker::KeyOf(b2Contact* contact) {
    return KeyOf(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
}

void ContactTracker::ReadContact(b2Contact* contact, Pair& pair) {
    const Collider2D* first = pair.a.get();
    // Key order follows addresses, so pair.a may belong to fixture B. Normal and velocity are then
    // negated to keep both in terms of a to b.
    const bool swapped = ColliderOf(contact->GetFixtureA()) != first;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    const int count = contact->GetManifold()->pointCount;
    const Vector2 normal = Vector2(wm.normal.x, wm.normal.y) * (swapped ? -1.0f : 1.0f);
    pair.points.clear();
    for (int i = 0; i < count; ++i)
        pair.points.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]});
    b2Body* ba = contact->GetFixtureA()->GetBody();
    b2Body* bb = contact->GetFixtureB()->GetBody();
    // Sensor contacts have no points, so the velocity is sampled at the origin of fixture A's body
    // instead.
    const b2Vec2 at = count > 0 ? wm.points[0] : ba->GetPosition();
    const b2Vec2 rel = bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at);
    pair.relativeVelocity = Vector2(rel.x, rel.y) * (swapped ? -1.0f : 1.0f);
}

void ContactTracker::BeginContact(b2Contact* contact) {
    const Key key = KeyOf(contact);
    Pair& pair = pairs_[key];
    // Only the first touching fixture pair opens the contact. If two fixtures of one collider
    // touch another, the count goes 1, 2 with one Enter, then 1, 0 with one Exit.
    if (pair.fixtures++ > 0) return;
    pair.a.Reset(const_cast<Collider2D*>(key.a));
    pair.b.Reset(const_cast<Collider2D*>(key.b));
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.enteredThisStep = true;
    ReadContact(contact, pair);
    pending_.push_back({Phase::Enter, pair});
}

void ContactTracker::EndContact(b2Contact* contact) {
    auto it = pairs_.find(KeyOf(contact));
    if (it == pairs_.end() || --it->second.fixtures > 0) return;
    // Shares the queue with Enter, so a contact that begins and ends between two deliveries still
    // reports both, in that order.
    pending_.push_back({Phase::Exit, std::move(it->second)});
    pairs_.erase(it);
}

// Refreshes a lasting pair so that Stay carries current points. With several fixture pairs each
// call overwrites the last, and the final one stands. Box2D does not call this for sensors, so
// trigger pairs keep their first reading.
void ContactTracker::PreSolve(b2Contact* contact, const b2Manifold*) {
    auto it = pairs_.find(KeyOf(contact));
    if (it != pairs_.end() && !it->second.enteredThisStep) ReadContact(contact, it->second);
}

bool ContactTracker::IsTouching(const Collider2D* a, const Collider2D* b) const {
    return pairs_.contains(KeyOf(a, b));
}

void ContactTracker::Deliver() {
    sending_.clear();
    // Emptying pending_ before the first callback means reports caused by callbacks wait for the
    // next delivery and cannot grow the list being walked.
    sending_.swap(pending_);
    staying_.clear();
    // Keys are gathered before anything is sent because callbacks may change pairs_ and upset a
    // walk over it. A pair that has just entered is left out and gets its first Stay next time.
    for (auto& [key, pair] : pairs_) {
        if (!pair.enteredThisStep) staying_.push_back(key);
        pair.enteredThisStep = false;
    }
    for (const Report& r : sending_) Send(r.phase, r.pair);
    // Looked up again (a callback may have ended the contact) and copied (one may end it while it is
    // being sent); the copy reuses its room.
    for (const Key& key : staying_) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        stayPair_ = it->second;
        Send(Phase::Stay, stayPair_);
    }
    sending_.clear();
}

void ContactTracker::Send(Phase phase, const Pair& pair) {
    SendTo(pair.a.get(), pair.b.get(), phase, pair, false);
    SendTo(pair.b.get(), pair.a.get(), phase, pair, true);
}

void ContactTracker::SendTo(Collider2D* self, Collider2D* other, Phase phase, const Pair& pair, bool flip) {
    // Either side may have been destroyed by an earlier callback.
    if (!IsAlive(self) || !IsAlive(other)) return;
    Collision2D& collision = collision_;
    collision.contacts.clear();
    // Trigger callbacks receive only the other collider, so the collision is filled in for solid
    // contacts alone.
    if (!pair.trigger) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->attachedRigidbody();
        collision.otherRigidbody = self->attachedRigidbody();
        // Seen from self: normals point from the other collider into this one.
        const float sign = flip ? 1.0f : -1.0f;
        for (ContactPoint2D p : pair.points) {
            p.normal *= sign;
            collision.contacts.push_back(p);
        }
        // Both sides get the other's velocity relative to their own. If a rests and b moves at
        // (-3, 0), a is told (-3, 0) and b is told (3, 0).
        collision.relativeVelocity = pair.relativeVelocity * -sign;
    }
    Ref<Collider2D> otherRef(other);
    auto deliver = [&](MonoBehaviour* mb) {
        // An earlier behaviour in this round may have destroyed the other collider; the remaining
        // ones are then skipped.
        if (!otherRef) return;
        // A callback that throws a standard exception is logged, and the behaviours after it still
        // get theirs.
        try {
            switch (phase) {
                case Phase::Enter:
                    pair.trigger ? mb->OnTriggerEnter2D(other) : mb->OnCollisionEnter2D(collision);
                    break;
                case Phase::Stay:
                    pair.trigger ? mb->OnTriggerStay2D(other) : mb->OnCollisionStay2D(collision);
                    break;
                case Phase::Exit:
                    pair.trigger ? mb->OnTriggerExit2D(other) : mb->OnCollisionExit2D(collision);
                    break;
            }
        } catch (const std::exception& e) {
            Debug::LogError(std::string(pair.trigger ? "Trigger" : "Collision") + " callback of " +
                            std::string(mb->typeName()) + " on " + mb->gameObject()->name() + " failed: " + e.what());
        }
    };
    GameObject* own = self->gameObject();
    Rigidbody2D* rb = self->attachedRigidbody();
    // Looked up before any callback runs, since self may be gone after the first loop.
    Ref<GameObject> bodyObject(rb ? rb->gameObject() : nullptr);
    ForEachBehaviour(own, deliver);
    // Behaviours on the body's object hear of contacts of its child colliders too; the comparison
    // prevents a second call when the body and collider share an object.
    if (bodyObject && bodyObject.get() != own) ForEachBehaviour(bodyObject.get(), deliver);
}

}  // namespace eng
