#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

// A curve that draws itself: a point of a quadratic Bezier arch per physics step, from p0 over p1
// to p2, for maxTime seconds; then it stands complete.
class Quxian : public eng::MonoBehaviour {
public:
    eng::Ref<eng::LineRenderer> lineRenderer;
    eng::Vector3 p0{0, 0, 0}, p1{0, 0, 0}, p2{0, 0, 0};
    eng::Vector3 result{0, 0, 0};
    std::vector<eng::Vector3> resultList;
    float time = 0;
    float timeLerp = 0;
    float maxTime = 1;

    void Start() override;
    void FixedUpdate() override;

    static void Reflect(eng::FieldTable<Quxian>& t) { t.Field("maxTime", &Quxian::maxTime); }
};
