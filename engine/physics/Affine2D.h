#pragma once
#include "engine/core/Math.h"

namespace eng {

// A 2D affine map: p' = (m[0] x + m[2] y + m[4], m[1] x + m[3] y + m[5]).
struct Affine2D {
    float m[6] = {1, 0, 0, 1, 0, 0};
    Vector2 Apply(const Vector2& p) const { return {m[0] * p.x + m[2] * p.y + m[4], m[1] * p.x + m[3] * p.y + m[5]}; }
    float Determinant() const { return m[0] * m[3] - m[1] * m[2]; }
};

}  // namespace eng
