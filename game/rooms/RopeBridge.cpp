/*
 * Simulates a chain of points and hands it to the line renderer. Start lays the points out at
 * rest, FixedUpdate moves them by their last displacement plus gravity and then runs
 * ApplyConstraint repeatedly to restore the link lengths, and Update only copies the result out
 * for drawing. Positions come from the end transforms' local coordinates, so points and line share
 * one local space.
 */
#include "game/rooms/RopeBridge.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
constexpr float kZeroLength = 1e-5f;

eng::Vector2 Planar(const eng::Transform* t) { return {t->localPosition().x, t->localPosition().y}; }

// Two points at the same place give a zero vector instead of a division by zero, so such a link
// gets no push.
eng::Vector2 Unit(const eng::Vector2& v) {
    const float length = glm::length(v);
    return length > kZeroLength ? v / length : eng::Vector2(0, 0);
}
}  // namespace

void RopeBridge::Start() {
    lineRenderer.Reset(GetComponent<eng::LineRenderer>());
    if (lineRenderer) lineRenderer->useWorldSpace = false;
    eng::Vector2 at = StartPoint ? Planar(StartPoint.get()) : eng::Vector2(0, 0);
    ropeSegments.clear();
    for (int i = 0; i < segmentLength; ++i) {
        ropeSegments.emplace_back(at);
        at.y -= ropeSegLen;
    }
}

void RopeBridge::FixedUpdate() {
    // ApplyConstraint uses front() and back(), which need a non-empty list.
    if (ropeSegments.size() < 2) return;
    // A displacement per step, not an acceleration: at a 0.02 s step a resting point drops 0.02,
    // then 0.04, before constraints.
    const eng::Vector2 gravity{0, -eng::Time::fixedDeltaTime()};
    for (size_t i = 1; i < ropeSegments.size(); ++i) {
        RopeSegment& s = ropeSegments[i];
        const eng::Vector2 velocity = s.posNow - s.posOld;
        s.posOld = s.posNow;
        s.posNow += velocity + gravity;
    }
    // Correcting one link disturbs its neighbours, so the error shrinks over repeated passes.
    for (int pass = 0; pass < kConstraintPasses; ++pass) ApplyConstraint();
}

void RopeBridge::ApplyConstraint() {
    if (StartPoint) ropeSegments.front().posNow = Planar(StartPoint.get());
    if (EndPoint) ropeSegments.back().posNow = Planar(EndPoint.get());
    for (size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        RopeSegment& a = ropeSegments[i];
        RopeSegment& b = ropeSegments[i + 1];
        const float dist = glm::length(a.posNow - b.posNow);
        // With length 0.25 and points 0.35 apart, error is 0.1: the first link moves b by 0.1,
        // later links move both ends by 0.05.
        const float error = std::abs(dist - ropeSegLen);
        eng::Vector2 direction{0, 0};
        if (dist > ropeSegLen) direction = Unit(a.posNow - b.posNow);
        else if (dist < ropeSegLen) direction = Unit(b.posNow - a.posNow);
        const eng::Vector2 change = direction * error;
        // The first point stays pinned to the tap; further on both ends give way.
        if (i == 0) {
            b.posNow += change;
        } else {
            a.posNow -= change * 0.5f;
            b.posNow += change * 0.5f;
        }
    }
}

void RopeBridge::Update() {
    if (!lineRenderer) return;
    lineRenderer->startWidth = lineWidth;
    lineRenderer->endWidth = lineWidth;
    if (lineRenderer->positionCount() != static_cast<int>(ropeSegments.size()))
        lineRenderer->set_positionCount(static_cast<int>(ropeSegments.size()));
    for (size_t i = 0; i < ropeSegments.size(); ++i)
        lineRenderer->SetPosition(static_cast<int>(i), {ropeSegments[i].posNow.x, ropeSegments[i].posNow.y, tmpz});
}

void RopeBridge::Reflect(eng::FieldTable<RopeBridge>& t) {
    t.Field("StartPoint", &RopeBridge::StartPoint)
        .Field("EndPoint", &RopeBridge::EndPoint)
        .Field("ropeSegLen", &RopeBridge::ropeSegLen)
        .Field("segmentLength", &RopeBridge::segmentLength)
        .Field("lineWidth", &RopeBridge::lineWidth)
        .Field("tmpz", &RopeBridge::tmpz);
}
