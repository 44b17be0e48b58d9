#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

class Transform;

// A 2D pose as a matrix: x axis (a, b), y axis (c, d), origin (tx, ty).
struct BoneMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static BoneMatrix Compose(const Vector2& position, float degrees, const Vector2& scale);
    BoneMatrix operator*(const BoneMatrix& o) const;
    Vector2 Apply(const Vector2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float rotation() const;  // degrees of the x axis
};

// A bone of a playing armature: its animated local pose and its pose in the armature's space
// (flipX included). World values go through the armature object's transform.
class Bone {
public:
    const std::string& name() const { return *name_; }
    Bone* parent() const { return parent_; }

    // Local pose after animation (rest pose plus the timelines).
    Vector2 localPosition{0, 0};
    float localRotation = 0;
    Vector2 localScale{1, 1};

    // In the armature object's space.
    const BoneMatrix& global() const { return global_; }
    float x() const { return global_.tx; }
    float y() const { return global_.ty; }
    float rotation() const { return global_.rotation(); }

    // In the scene.
    Vector3 worldPosition() const;
    float worldRotation() const;

private:
    friend class Armature;
    const std::string* name_ = nullptr;
    Bone* parent_ = nullptr;
    const Transform* armature_ = nullptr;
    BoneMatrix global_;
};

}  // namespace eng
