/*
 * Samples a quadratic Bezier curve over time and hands the growing list of samples to a line
 * renderer, which Start looks up on the same object.
 */
#include "game/kit/Quxian.h"

#include "engine/core/GameObject.h"
#include <algorithm>

#include "engine/core/Time.h"

void Quxian::Start() {
    lineRenderer.Reset(GetComponent<eng::LineRenderer>());
    if (lineRenderer) lineRenderer->startWidth = lineRenderer->endWidth = 0.03f;
    p0 = {-5, 0, 0};
    p1 = {0, 2, 0};
    p2 = {5, 0, 0};
}

void Quxian::FixedUpdate() {
    if (time > maxTime) return;
    // With no length to draw over, the curve is complete at once.
    timeLerp = maxTime > 0 ? std::clamp(time / maxTime, 0.0f, 1.0f) : 1;
    const float t = timeLerp, u = 1 - t;
    // Halfway, t = 0.5 weighs the points 0.25, 0.5 and 0.25, which gives (0, 1, 0) for the points
    // set in Start.
    result = u * u * p0 + 2 * t * u * p1 + t * t * p2;
    resultList.push_back(result);
    time += eng::Time::deltaTime();
    if (!lineRenderer) return;
    lineRenderer->set_positionCount(static_cast<int>(resultList.size()));
    if (resultList.size() > 1) lineRenderer->SetPositions(resultList);
}
