/*
 * Keeps a Box2D world in step with the scene: rigidbodies get bodies, colliders get fixtures on
 * the nearest body at or above them or on a static body of their own, and hinges get revolute
 * joints. Transform versions tell outside moves from the poses the simulation wrote itself. A
 * fixed step syncs transforms in, steps, writes poses back and then delivers contacts; ray and
 * point queries sync first too, so they see moves made since the last step. Once Shutdown has
 * dropped the world, steps, additions and queries return early.
 */
#include "engine/physics/Physics2DModule.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace eng {

namespace {

// An unlimited ray is cast this far; hits beyond kRefineBeyond are re-measured on a short segment
// so their distances keep float precision.
constexpr float kFarRay = 1e6f;
constexpr float kRefineBeyond = 1000.0f;
// Largest change in one frame entry that still counts as the same shape relative to the body.
constexpr float kFrameEpsilon = 1e-4f;

b2Vec2 ToB2(const Vector2& v) { return {v.x, v.y}; }
// Relies on BuildFixtures having stored the collider's address in the fixture's user data.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

struct Pose2D {
    Vector2 position;
    float angle;  // radians
};

// The angle is that of the world x axis, so a positive scale drops out. An x axis mirrored to (-1,
// 0) reads as half a turn, and FrameIn then carries the mirroring in its y axis.
Pose2D PoseOf(const Transform* t) {
    const Matrix4x4& m = t->localToWorldMatrix();
    return {{m[3].x, m[3].y}, std::atan2(m[0].y, m[0].x)};
}

// The transform's object space expressed in a body placed at `pose`.
Affine2D FrameIn(const Transform* t, const Pose2D& pose) {
    const Matrix4x4& m = t->localToWorldMatrix();
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    // Rotates by minus the body's angle. With the body at (2, 0) turned 90 degrees and the object
    // at (2, 3), the difference (0, 3) becomes (3, 0) in body space. Scale stays in the result, as
    // a Box2D body has none.
    auto unrotate = [&](float x, float y) { return Vector2(c * x + s * y, -s * x + c * y); };
    const Vector2 x = unrotate(m[0].x, m[0].y);
    const Vector2 y = unrotate(m[1].x, m[1].y);
    const Vector2 o = unrotate(m[3].x - pose.position.x, m[3].y - pose.position.y);
    return {{x.x, x.y, y.x, y.y, o.x, o.y}};
}

// Masking with 31 keeps the shift within the width of the int.
bool InMask(const Collider2D* c, int layerMask) { return ((layerMask >> (c->gameObject()->layer & 31)) & 1) != 0; }

template <class Fn>
struct QueryCallback : b2QueryCallback {
    explicit QueryCallback(Fn f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
    Fn fn;
};

template <class Fn>
struct RayCallback : b2RayCastCallback {
    explicit RayCallback(Fn f) : fn(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return fn(fixture, point, normal, fraction);
    }
    Fn fn;
};

// Visits fixtures whose broad-phase box meets a tiny box around the point. These are only
// candidates, so callers still run TestPoint; fn returns false to end the search.
template <class Fn>
void QueryPoint(b2World& world, const Vector2& p, Fn fn) {
    QueryCallback cb(std::move(fn));
    b2AABB box;
    box.lowerBound = ToB2(p - Vector2(1e-4f));
    box.upperBound = ToB2(p + Vector2(1e-4f));
    world.QueryAABB(&cb, box);
}

}  // namespace

// Box2D removes joints itself when one of their bodies goes; the joint component must forget it.
class JointGoodbye : public b2DestructionListener {
public:
    explicit JointGoodbye(std::vector<HingeJoint2D*>& joints) : joints_(joints) {}
    void SayGoodbye(b2Joint* joint) override {
        // Box2D calls this only for joints that fall with a body, not for DestroyJoint, so the
        // module clears joint_ itself where it destroys one.
        for (HingeJoint2D* j : joints_)
            if (j->joint_ == joint) j->joint_ = nullptr;
    }
    // Nothing to forget here: DetachCollider destroys a collider's fixtures before the body under
    // them goes.
    void SayGoodbye(b2Fixture*) override {}

private:
    std::vector<HingeJoint2D*>& joints_;
};

Physics2DModule::Physics2DModule(Vector2 gravity)
    : world_(std::make_unique<b2World>(ToB2(gravity))),
      contacts_(std::make_unique<ContactTracker>()),
      goodbye_(std::make_unique<JointGoodbye>(joints_)) {
    world_->SetContactListener(contacts_.get());
    world_->SetDestructionListener(goodbye_.get());
    // A default body is static at the origin, so its local space is world space. Hinges without a
    // connected body are pinned to it.
    b2BodyDef ground;
    groundBody_ = world_->CreateBody(&ground);
}

Physics2DModule::~Physics2DModule() { Shutdown(); }

Physics2DModule* Physics2DModule::Find() {
    return World::HasCurrent() ? World::Current().GetModule<Physics2DModule>() : nullptr;
}

Vector2 Physics2DModule::gravity() const {
    if (!world_) return {0, 0};
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void Physics2DModule::set_gravity(const Vector2& g) {
    if (world_) world_->SetGravity(ToB2(g));
}

void Physics2DModule::Shutdown() {
    // Objects are gone by now; anything still registered lets go of the world before it dies.
    while (!joints_.empty()) RemoveJoint(joints_.back());
    while (!colliders_.empty()) RemoveCollider(colliders_.back());
    while (!bodies_.empty()) RemoveBody(bodies_.back());
    world_.reset();
}

// ---- membership ----

void Physics2DModule::AddCollider(Collider2D* c) {
    if (!world_) return;
    c->module_ = this;
    c->followed_ = c->transform();
    colliders_.push_back(c);
    AttachCollider(c);
}

void Physics2DModule::RemoveCollider(Collider2D* c) {
    DetachCollider(c);
    std::erase(colliders_, c);
    c->module_ = nullptr;
}

void Physics2DModule::RebuildCollider(Collider2D* c) {
    DetachCollider(c);
    AttachCollider(c);
}

Rigidbody2D* Physics2DModule::NearestBody(const Collider2D* c) const {
    // The search starts at the collider's own object. A rigidbody without a body in this module is
    // passed over, so the collider lands on the next one further up or becomes static.
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody2D>(); rb && rb->body_ && rb->module_ == this)
            return rb;
    return nullptr;
}

void Physics2DModule::AttachCollider(Collider2D* c) {
    const Transform* t = c->transform();
    c->attached_ = NearestBody(c);
    b2Body* body = nullptr;
    if (c->attached_) {
        body = c->attached_->body_;
    } else {
        const Pose2D pose = PoseOf(t);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(pose.position);
        def.angle = pose.angle;
        c->ownBody_ = body = world_->CreateBody(&def);
    }
    // The frame is measured against the body's own pose, not the rigidbody's transform, because
    // the fixtures will live in the body's space.
    const b2Transform& bt = body->GetTransform();
    c->frame_ = FrameIn(t, {{bt.p.x, bt.p.y}, bt.q.GetAngle()});
    c->seenVersion_ = t->version();
    BuildFixtures(c, body);
}

void Physics2DModule::BuildFixtures(Collider2D* c, b2Body* body) {
    b2FixtureDef def;
    def.friction = c->material_.friction;
    def.restitution = c->material_.bounciness;
    def.density = c->density_;
    def.isSensor = c->isTrigger_;
    // ColliderOf reads this back when a query reports the fixture.
    def.userData.pointer = reinterpret_cast<uintptr_t>(c);
    ShapeBuilder builder(body, def, c->frame_, c->fixtures_);
    c->BuildShapes(builder);
    // The body's fixtures have changed, so its mass settings are applied again; DetachCollider
    // does the same after taking fixtures away.
    if (c->attached_) c->attached_->ApplyMass();
}

void Physics2DModule::DestroyFixtures(Collider2D* c) {
    for (b2Fixture* f : c->fixtures_) f->GetBody()->DestroyFixture(f);
    c->fixtures_.clear();
}

void Physics2DModule::DetachCollider(Collider2D* c) {
    if (!world_) return;
    // Fixtures must go before their body: destroying the body frees them, and the pointers in
    // fixtures_ would then dangle.
    DestroyFixtures(c);
    if (c->ownBody_) world_->DestroyBody(c->ownBody_);
    c->ownBody_ = nullptr;
    if (Rigidbody2D* rb = c->attached_) rb->ApplyMass();
    c->attached_ = nullptr;
}

void Physics2DModule::AddBody(Rigidbody2D* rb) {
    if (!world_) return;
    rb->module_ = this;
    const Pose2D pose = PoseOf(rb->transform());
    b2BodyDef def;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    rb->body_ = world_->CreateBody(&def);
    // The body was just placed from this version, so the next sync need not place it again.
    rb->seenVersion_ = rb->transform()->version();
    bodies_.push_back(rb);
    rb->ApplySettings();
    // Colliders at or below this object may have been static or on a body further up; those whose
    // nearest body is now this one move over.
    RehomeColliders();
}

void Physics2DModule::RemoveBody(Rigidbody2D* rb) {
    if (!rb->body_) return;
    // The riders are gathered first because detaching clears attached_, the only record of who was
    // on this body.
    std::vector<Collider2D*> riders;
    for (Collider2D* c : colliders_)
        if (c->attached_ == rb) riders.push_back(c);
    for (Collider2D* c : riders) DetachCollider(c);
    world_->DestroyBody(rb->body_);  // its joints go too (JointGoodbye)
    // Must be null before the riders are attached again, or NearestBody would pick the destroyed
    // body.
    rb->body_ = nullptr;
    std::erase(bodies_, rb);
    for (Collider2D* c : riders) AttachCollider(c);
    rb->module_ = nullptr;
}

void Physics2DModule::RehomeColliders() {
    for (Collider2D* c : colliders_)
        if (NearestBody(c) != c->attached_) RebuildCollider(c);
}

void Physics2DModule::AddJoint(HingeJoint2D* j) {
    if (!world_) return;
    j->module_ = this;
    joints_.push_back(j);
    TryCreateJoint(j);
}

void Physics2DModule::RemoveJoint(HingeJoint2D* j) {
    // joint_ may already be null if a body took the joint with it; the check avoids destroying it
    // twice.
    if (j->joint_ && world_) world_->DestroyJoint(j->joint_);
    j->joint_ = nullptr;
    std::erase(joints_, j);
    j->module_ = nullptr;
}

void Physics2DModule::RecreateJoint(HingeJoint2D* j) {
    if (!world_) return;
    if (j->joint_) world_->DestroyJoint(j->joint_);
    j->joint_ = nullptr;
    TryCreateJoint(j);
}

void Physics2DModule::TryCreateJoint(HingeJoint2D* j) {
    auto* own = j->GetComponent<Rigidbody2D>();
    // Not an error: joint_ stays null and FixedStep tries again before each step until both bodies
    // exist.
    if (!own || !own->body_) return;
    Rigidbody2D* other = j->connectedBody();
    if (other && !other->body_) return;
    b2Body* a = other ? other->body_ : groundBody_;
    b2Body* b = own->body_;
    b2RevoluteJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorB = ToB2(j->anchor_);
    if (j->autoConfigure_) {
        // Takes the anchor to world space and from there into the connected body. Without
        // rotation, an own body at (3, 4) with anchor (0, 1) gives (3, 5), which is (2, 4) for a
        // body at (1, 1). The result is stored directly, since the setter would switch
        // autoConfigure_ off.
        def.localAnchorA = a->GetLocalPoint(b->GetWorldPoint(def.localAnchorB));
        j->connectedAnchor_ = {def.localAnchorA.x, def.localAnchorA.y};
    } else {
        def.localAnchorA = ToB2(j->connectedAnchor_);
    }
    // Makes the present pose angle zero. With the own body at 30 degrees and the other at 10 the
    // reference is 20, so turning the own body to 45 reads as 15.
    def.referenceAngle = b->GetAngle() - a->GetAngle();
    def.collideConnected = j->enableCollision_;
    j->joint_ = static_cast<b2RevoluteJoint*>(world_->CreateJoint(&def));
    j->ApplyMotorAndLimits();
}

// ---- the step ----

void Physics2DModule::FixedStep() {
    if (!world_) return;
    const float dt = Time::fixedDeltaTime();
    // Outside moves come in before missing joints are made, so an automatic anchor is worked out
    // from current poses.
    SyncTransforms();
    for (HingeJoint2D* j : joints_)
        if (!j->joint_) TryCreateJoint(j);
    PrepareMoves(dt);
    world_->Step(dt, velocityIterations, positionIterations);
    WriteBackPoses();
    // Delivered last, so whatever it calls finds the world unlocked and the new poses in the
    // transforms.
    contacts_->Deliver();
}

void Physics2DModule::SyncTransforms() {
    if (!world_) return;
    // Bodies go first because a collider's frame is measured against its body. The other way
    // round, a body and collider moved together would look like a change of shape.
    SyncBodiesFromTransforms();
    SyncCollidersFromTransforms();
}

void Physics2DModule::SyncBodiesFromTransforms() {
    for (Rigidbody2D* rb : bodies_) {
        const uint64_t v = rb->transform()->version();
        if (v == rb->seenVersion_) continue;
        rb->seenVersion_ = v;
        const Pose2D pose = PoseOf(rb->transform());
        // This is a jump, not a move: the body's velocity is left as it was.
        rb->body_->SetTransform(ToB2(pose.position), pose.angle);
        rb->body_->SetAwake(true);
    }
}

void Physics2DModule::SyncCollidersFromTransforms() {
    for (Collider2D* c : colliders_) {
        const Transform* t = c->followed_;
        const uint64_t v = t->version();
        if (v == c->seenVersion_) continue;
        c->seenVersion_ = v;
        // AttachCollider leaves either ownBody_ or attached_ set, so one of the two bodies exists.
        b2Body* body = c->ownBody_ ? c->ownBody_ : c->attached_->body_;
        Pose2D pose;
        if (c->ownBody_) {
            pose = PoseOf(t);
            body->SetTransform(ToB2(pose.position), pose.angle);
        } else {
            const b2Transform& bt = body->GetTransform();
            pose = {{bt.p.x, bt.p.y}, bt.q.GetAngle()};
        }
        // Moving with the body keeps the fixtures; a change of shape relative to it remakes them.
        const Affine2D frame = FrameIn(t, pose);
        bool same = true;
        // Compared with the frame the fixtures were made with, which a skipped sync leaves alone,
        // so small drifts add up. At 0.00003 a sync, the fourth reaches 0.00012 and remakes the
        // fixtures.
        for (int i = 0; i < 6; ++i) same = same && std::abs(frame.m[i] - c->frame_.m[i]) < kFrameEpsilon;
        if (same) continue;
        c->frame_ = frame;
        DestroyFixtures(c);
        BuildFixtures(c, body);
    }
}

void Physics2DModule::PrepareMoves(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->hasMoveTarget_) {
            const b2Vec2 to = ToB2(rb->moveTarget_);
            // The velocity that covers the way in one step: from x 1 to 1.5 with dt 0.02 is 25
            // units per second. The body then travels there through the solver and can meet others
            // on the way.
            body->SetLinearVelocity((1.0f / dt) * (to - body->GetPosition()));
        }
        if (rb->hasRotationTarget_) {
            const float delta = DeltaAngle(body->GetAngle() * kRad2Deg, rb->rotationTarget_) * kDeg2Rad;
            // A difference of 20 degrees with dt 0.02 gives about 17.45 radians per second.
            body->SetAngularVelocity(delta / dt);
        }
        // Zeroing the velocity is not enough, as contacts and joints can push the body during the
        // step; WriteBackPoses puts frozen axes back to this position.
        rb->frozenFrom_ = {body->GetPosition().x, body->GetPosition().y};
        if (rb->Frozen(RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 v = body->GetLinearVelocity();
            if (rb->Frozen(RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
            if (rb->Frozen(RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
            body->SetLinearVelocity(v);
        }
    }
}

void Physics2DModule::WriteBackPoses() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->hasMoveTarget_ || rb->hasRotationTarget_) {
            // A move lasts one step; kinematic bodies then stop where they were sent.
            if (rb->isKinematic()) {
                // A kinematic body keeps its velocity until told otherwise and would drift past
                // its target. Other bodies keep the speed the move gave them.
                if (rb->hasMoveTarget_) body->SetLinearVelocity(b2Vec2_zero);
                if (rb->hasRotationTarget_) body->SetAngularVelocity(0);
            }
            rb->hasMoveTarget_ = rb->hasRotationTarget_ = false;
        }
        // Done before the position is read below, so the transform gets the corrected one.
        if (rb->Frozen(RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 p = body->GetPosition();
            if (rb->Frozen(RigidbodyConstraints2D::FreezePositionX)) p.x = rb->frozenFrom_.x;
            if (rb->Frozen(RigidbodyConstraints2D::FreezePositionY)) p.y = rb->frozenFrom_.y;
            body->SetTransform(p, body->GetAngle());
        }
        if (body->GetType() == b2_staticBody) continue;
        const b2Vec2 p = body->GetPosition();
        const float angle = body->GetAngle();
        // A resting body leaves its transform untouched, which keeps the version unchanged and
        // saves work for whoever watches it.
        if (Vector2(p.x, p.y) == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
        rb->writtenPosition_ = {p.x, p.y};
        rb->writtenAngle_ = angle;
        Transform* t = rb->transform();
        // Depth is not simulated, so the transform keeps its own z.
        t->set_position({p.x, p.y, t->position().z});
        t->set_rotation(EulerToQuaternion({0, 0, angle * kRad2Deg}));
        // Takes note of the version these writes produced; otherwise the next sync would treat
        // them as an outside move and wake the body.
        rb->seenVersion_ = t->version();
    }
}

bool Physics2DModule::IsTouching(const Collider2D* a, const Collider2D* b) const {
    return contacts_->IsTouching(a, b);
}

// ---- queries ----

void Physics2DModule::RaycastAll(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                                 std::vector<RaycastHit2D>& out) {
    out.clear();
    const float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length is turned away along with a zero one.
    if (!world_ || !(len > 1e-12f) || distance < 0) return;
    SyncTransforms();
    const Vector2 dir = direction / len;
    const bool unlimited = !(distance < kFarRay);
    const float reach = unlimited ? kFarRay : distance;

    // Box2D does not report a ray that starts inside a shape; those are hits at distance 0.
    QueryPoint(*world_, origin, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        // There is no surface to take a normal from, so the hit faces back along the ray.
        if (InMask(c, layerMask) && f->TestPoint(ToB2(origin)))
            out.push_back({c, c->attachedRigidbody(), origin, -dir, 0, 0});
        return true;
    });
    // At distance 0 only the point test applies, as Box2D needs a ray with some length.
    if (reach > 0) {
        const b2Vec2 p1 = ToB2(origin);
        RayCallback cb([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            Collider2D* c = ColliderOf(f);
            // Returning -1 makes Box2D ignore this fixture and carry on; the 1 below continues
            // without shortening the ray, so further hits are still reported, in no set order.
            if (!InMask(c, layerMask)) return -1.0f;
            float d = fraction * reach;
            b2Vec2 at = point;
            if (d > kRefineBeyond) {
                // A hit at 2000 is cast again over 2001 units, the extra one making sure the
                // segment reaches the surface. A fraction near 0.9995 then gives 2000. If the
                // second cast misses, the first values stand.
                b2RayCastInput in{p1, p1 + (d + 1) * ToB2(dir), 1};
                b2RayCastOutput o;
                if (f->RayCast(&o, in, 0)) {
                    d = o.fraction * (d + 1);
                    at = p1 + d * ToB2(dir);
                }
            }
            out.push_back({c, c->attachedRigidbody(), {at.x, at.y}, {normal.x, normal.y}, d, unlimited ? 0 : d / reach});
            return 1.0f;
        });
        world_->RayCast(&cb, p1, p1 + reach * ToB2(dir));
    }
    SortNearestFirst(out);
}

void Physics2DModule::SortNearestFirst(std::vector<RaycastHit2D>& hits) {
    hitOrder_.resize(hits.size());
    std::iota(hitOrder_.begin(), hitOrder_.end(), 0u);
    std::sort(hitOrder_.begin(), hitOrder_.end(), [&hits](uint32_t a, uint32_t b) {
        const float da = hits[a].distance, db = hits[b].distance;
        // Equal distances fall back to the index, which keeps the order fixed: distances 5, 2, 2
        // give the order 1, 2, 0.
        return da < db || (da == db && a < b);
    });
    // A fresh number makes the marks of earlier queries stale without clearing them on the
    // colliders.
    const uint32_t mark = ++queryMark_;
    sortedHits_.clear();
    for (uint32_t i : hitOrder_) {
        const RaycastHit2D& h = hits[i];
        // A collider with several fixtures can be hit more than once; as the hits are sorted, the
        // one kept is the nearest.
        if (h.collider->queryMark_ == mark) continue;
        h.collider->queryMark_ = mark;
        sortedHits_.push_back(h);
    }
    hits.assign(sortedHits_.begin(), sortedHits_.end());
}

Collider2D* Physics2DModule::OverlapPoint(const Vector2& point, int layerMask) {
    Collider2D* found = nullptr;
    if (!world_) return nullptr;
    SyncTransforms();
    QueryPoint(*world_, point, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (InMask(c, layerMask) && f->TestPoint(ToB2(point))) found = c;
        // Stops at the first match, so among overlapping colliders the result depends on the order
        // Box2D visits them.
        return found == nullptr;
    });
    return found;
}

void Physics2DModule::OverlapPointAll(const Vector2& point, int layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    if (!world_) return;
    SyncTransforms();
    const uint32_t mark = ++queryMark_;
    QueryPoint(*world_, point, [&](b2Fixture* f) {
        Collider2D* c = ColliderOf(f);
        if (c->queryMark_ != mark && InMask(c, layerMask) && f->TestPoint(ToB2(point))) {
            // Marked only after the point test passes, so a miss on one fixture still lets another
            // fixture of the same collider match.
            c->queryMark_ = mark;
            out.push_back(c);
        }
        return true;
    });
}

}  // namespace eng
