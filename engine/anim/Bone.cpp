/*
 * Builds and multiplies the 2D matrices that pose bones, and carries a bone's pose into the scene
 * through the armature object's transform.
 */
#include "engine/anim/Bone.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

BoneMatrix BoneMatrix::Compose(const Vector2& p, float degrees, const Vector2& s) {
    const float r = degrees * kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

// The right operand is applied first: its origin is turned and scaled by this matrix before tx and
// ty are added, so a parent's pose belongs on the left.
BoneMatrix BoneMatrix::operator*(const BoneMatrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

float BoneMatrix::rotation() const { return std::atan2(b, a) * kRad2Deg; }

Vector3 Bone::worldPosition() const { return armature_->TransformPoint({global_.tx, global_.ty, 0}); }

float Bone::worldRotation() const {
    const Vector3 axis = armature_->TransformVector({global_.a, global_.b, 0});
    return std::atan2(axis.y, axis.x) * kRad2Deg;
}

}  // namespace eng
