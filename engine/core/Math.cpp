/*
 * Converts between Euler degrees and quaternions in one fixed axis order, and wraps angles. Both
 * conversions must keep the same order to undo each other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng {

Quaternion EulerToQuaternion(const Vector3& d) {
    const Quaternion qx = glm::angleAxis(d.x * kDeg2Rad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(d.y * kDeg2Rad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(d.z * kDeg2Rad, Vector3(0, 0, 1));
    // The rightmost factor acts first: z, then x, then y.
    return qy * qx * qz;
}

Vector3 QuaternionToEuler(const Quaternion& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis, so y takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {NormalizeAngle360(x * kRad2Deg), NormalizeAngle360(y * kRad2Deg),
            NormalizeAngle360(z * kRad2Deg)};
}

float NormalizeAngle360(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, returned as -20.
float DeltaAngle(float a, float b) {
    float d = NormalizeAngle360(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace eng
