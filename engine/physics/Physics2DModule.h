#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"

class b2Body;
class b2World;

namespace eng {

class Collider2D;
class ContactTracker;
class HingeJoint2D;
class JointGoodbye;
class Rigidbody2D;

// The 2D simulation (Box2D). Each fixed step it moves bodies after transforms moved by code,
// steps the world, writes the bodies' poses back to their transforms and then reports contacts.
class Physics2DModule : public EngineModule {
public:
    explicit Physics2DModule(Vector2 gravity = {0, -9.81f});
    ~Physics2DModule() override;

    // The module of the current world, or nullptr.
    static Physics2DModule* Find();

    Vector2 gravity() const;
    void set_gravity(const Vector2& g);
    int velocityIterations = 8;
    int positionIterations = 3;

    void FixedStep() override;
    void Shutdown() override;

    // Brings bodies and colliders to where their transforms are now. Queries and the step do this
    // themselves; moves are found by transform version, so an unmoved scene costs little.
    void SyncTransforms();

    // Queries (Physics2D forwards here). `out` is cleared first.
    void RaycastAll(const Vector2& origin, const Vector2& direction, float distance, int layerMask,
                    std::vector<RaycastHit2D>& out);
    Collider2D* OverlapPoint(const Vector2& point, int layerMask);
    void OverlapPointAll(const Vector2& point, int layerMask, std::vector<Collider2D*>& out);

    // Membership, called by the components as they are enabled and disabled.
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);
    void RebuildCollider(Collider2D* c);
    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void AddJoint(HingeJoint2D* j);
    void RemoveJoint(HingeJoint2D* j);
    // After a joint's anchors or bodies changed.
    void RecreateJoint(HingeJoint2D* j);

    // Whether the two colliders touched at the last step.
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;

private:
    Rigidbody2D* NearestBody(const Collider2D* c) const;
    void AttachCollider(Collider2D* c);
    void DetachCollider(Collider2D* c);
    void BuildFixtures(Collider2D* c, b2Body* body);
    void DestroyFixtures(Collider2D* c);
    void RehomeColliders();
    void TryCreateJoint(HingeJoint2D* j);
    void SyncBodiesFromTransforms();
    void SyncCollidersFromTransforms();
    void PrepareMoves(float dt);
    void WriteBackPoses();
    // The ray's hits nearest first, ties in the order Box2D reported them (the order the game has
    // always seen), each collider once (a collider may be several fixtures).
    void SortNearestFirst(std::vector<RaycastHit2D>& hits);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<HingeJoint2D*> joints_;
    std::unique_ptr<JointGoodbye> goodbye_;
    b2Body* groundBody_ = nullptr;  // the far end of joints without a connected body
    uint32_t queryMark_ = 0;
    // Kept between ray casts so sorting their hits allocates nothing once warm.
    std::vector<uint32_t> hitOrder_;
    std::vector<RaycastHit2D> sortedHits_;
};

}  // namespace eng
