#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

// Position, rotation and scale relative to the parent, and the place in the hierarchy.
class Transform : public Component {
public:
    ~Transform() override;

    // Local space.
    const Vector3& localPosition() const { return localPosition_; }
    void set_localPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void set_localRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return QuaternionToEuler(localRotation_); }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(EulerToQuaternion(e)); }
    const Vector3& localScale() const { return localScale_; }
    void set_localScale(const Vector3& s);
    void SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q);

    // World space.
    Vector3 position() const;
    void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
    void set_eulerAngles(const Vector3& e) { set_rotation(EulerToQuaternion(e)); }
    Vector3 lossyScale() const;
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false. May switch the object's activity.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    void set_parent(Transform* p) { SetParent(p, true); }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A direct child by name, or a slash path of names ("Body/Head").
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root() const;
    void DetachChildren();

    // The slash path from the scene root ("Main/Keting/Sofa").
    std::string GetPath() const;

    // Counts every change to this transform or an ancestor; readers cache against it.
    uint64_t version() const;

    // Place in a depth-first walk of the world's scenes (parents before children, siblings and
    // scenes in order), as World::NumberHierarchy last numbered it.
    uint32_t hierarchyIndex() const { return hierarchyIndex_; }
    // Counts every change to any parent, child list or scene root list, in every world.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

protected:
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void AddChild(Transform* child);
    void RemoveChild(Transform* child);
    static void EraseSibling(std::vector<Transform*>& siblings, Transform* t);
    static void HierarchyChanged() { ++hierarchyVersion_; }
    void UpdateWorld() const;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4x4 world_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 worldScale_{1, 1, 1};
    mutable bool dirty_ = true;
    mutable uint64_t version_ = 1;
    uint32_t hierarchyIndex_ = 0;
    static inline uint64_t hierarchyVersion_ = 1;
};

}  // namespace eng
