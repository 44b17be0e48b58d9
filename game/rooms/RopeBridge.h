#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

// A soft hose between two points of this object's own space, simulated as a small Verlet rope
// (gravity, then a fixed number of distance passes per physics step) and drawn by the line
// renderer beside it. The first point hangs at StartPoint, the last follows EndPoint.
class RopeBridge : public eng::MonoBehaviour {
public:
    static constexpr int kConstraintPasses = 50;

    struct RopeSegment {
        eng::Vector2 posNow;
        eng::Vector2 posOld;
        explicit RopeSegment(const eng::Vector2& at) : posNow(at), posOld(at) {}
    };

    eng::Ref<eng::Transform> StartPoint;
    eng::Ref<eng::Transform> EndPoint;
    eng::Ref<eng::LineRenderer> lineRenderer;
    std::vector<RopeSegment> ropeSegments;
    float ropeSegLen = 0.25f;
    int segmentLength = 15;
    float lineWidth = 0.15f;
    float tmpz = 3;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    static void Reflect(eng::FieldTable<RopeBridge>& t);

private:
    void ApplyConstraint();
};
