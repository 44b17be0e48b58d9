/*
 * Stores each pose relative to the parent and works out the world pose only when it is read.
 * Setters write local values and call MarkDirty, which notifies subclasses and marks the subtree;
 * world readers call UpdateWorld, which refreshes ancestors first. World setters convert to local
 * space and go through the local setters. Changes to child lists also raise a shared hierarchy
 * version, so cached orderings can be seen to be stale.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace eng {

namespace {

// Scaling the rotation's columns and then setting the last one equals translation * rotation *
// scale, so a point is scaled first and moved last.
Matrix4x4 Trs(const Vector3& p, const Quaternion& q, const Vector3& s) {
    Matrix4x4 m = glm::mat4_cast(q);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = Vector4(p, 1.0f);
    return m;
}

float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

Transform::~Transform() = default;

void Transform::set_localPosition(const Vector3& p) {
    // Layout sets positions every frame; an unchanged value must not look like a move.
    if (p == localPosition_) return;
    localPosition_ = p;
    MarkDirty();
}

void Transform::set_localRotation(const Quaternion& q) {
    // Normalized on each write, so repeated small rotations do not let the length drift.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::set_localScale(const Vector3& s) {
    if (s == localScale_) return;
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty too, so the walk stops at the first dirty one.
    ++version_;
    // The count and the notice come before the early return, so a second change to a dirty
    // transform is still reported for that transform.
    OnTransformChanged();
    if (dirty_) return;
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

uint64_t Transform::version() const {
    // Cleaning first is what keeps the count honest: MarkDirty stops at a dirty transform, so one
    // left dirty would hide later ancestor changes from those below it.
    UpdateWorld();
    return version_;
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    const Matrix4x4 local = Trs(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // The parent is cleaned before this one, so a clean transform has only clean ancestors,
        // the rule MarkDirty's early stop depends on.
        parent_->UpdateWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = glm::normalize(parent_->worldRotation_ * localRotation_);
        // Multiplied axis by axis, so it is only approximate when a rotated child sits under an
        // unevenly scaled parent.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return world_;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return Vector3(world_[3]);
}

void Transform::set_position(const Vector3& p) {
    set_localPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::set_rotation(const Quaternion& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    set_localRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return worldScale_;
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
    // The local case only rotates delta, so the object's scale does not stretch the distance
    // moved.
    if (worldSpace)
        set_position(position() + delta);
    else
        set_position(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& e, bool worldSpace) {
    const Quaternion q = EulerToQuaternion(e);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        set_rotation(q * rotation());
    else
        set_localRotation(localRotation_ * q);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

// Undoes position, rotation and scale in that order. With no rotation, position x = 10 and scale
// 2, a world x of 14 becomes 2; an axis with zero scale gives 0.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    // Inverting the pieces keeps a zero scale from poisoning the result with NaNs.
    const Vector3 s = lossyScale();
    const Vector3 local = glm::inverse(rotation()) * (p - position());
    return {SafeDivide(local.x, s.x), SafeDivide(local.y, s.y), SafeDivide(local.z, s.z)};
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    // A w of 0 leaves out the translation while rotation and scale still apply.
    return Vector3(localToWorldMatrix() * Vector4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    const Vector3 s = lossyScale();
    const Vector3 local = glm::inverse(rotation()) * v;
    return {SafeDivide(local.x, s.x), SafeDivide(local.y, s.y), SafeDivide(local.z, s.z)};
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The world pose is read while the old parent is still in place; afterwards it could not be
    // recovered from the local values.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    GameObject* go = gameObject();
    go->DetachFromParentOrScene();
    parent_ = newParent;
    if (newParent)
        newParent->AddChild(this);
    else
        go->AttachAsRoot(go->scene());
    if (newParent) go->MoveToScene(newParent->gameObject()->scene());

    // When the pose need not stay, the local values are kept and the object takes its place
    // relative to the new parent.
    if (worldPositionStays) {
        if (newParent) {
            // Written to the fields and not through the setters, so subclasses get no notice for a
            // half-finished pose; MarkDirty below sends it once all three are set.
            localPosition_ = newParent->InverseTransformPoint(worldPos);
            localRotation_ = glm::normalize(glm::inverse(newParent->rotation()) * worldRot);
            const Vector3 ps = newParent->lossyScale();
            localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                           SafeDivide(worldScale.z, ps.z)};
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    dirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();
    go->RefreshActiveInHierarchy();
}

void Transform::AddChild(Transform* child) {
    children_.push_back(child);
    HierarchyChanged();
}

void Transform::RemoveChild(Transform* child) { EraseSibling(children_, child); }

void Transform::EraseSibling(std::vector<Transform*>& siblings, Transform* t) {
    auto it = std::find(siblings.begin(), siblings.end(), t);
    // A transform that is not in the list changes nothing, so the hierarchy version stays put.
    if (it == siblings.end()) return;
    siblings.erase(it);
    HierarchyChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : gameObject()->RootSiblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // A transform missing from its list reports 0, the same as a first sibling.
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : gameObject()->RootSiblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    // Clamped into the list, so negative values mean first and SetAsLastSibling can pass a huge
    // index. The list holds at least this transform, so size() - 1 cannot wrap.
    const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), siblings.size() - 1);
    // Already there: nothing moves, so the hierarchy's numbering stays valid (callers that
    // re-sort every frame, like a carousel, would otherwise renumber it every frame).
    if (static_cast<size_t>(it - siblings.begin()) == at) return;
    siblings.erase(it);
    // The index counts after the removal: moving A to 2 in A, B, C leaves B, C and then appends A.
    siblings.insert(siblings.begin() + static_cast<long>(at), this);
    HierarchyChanged();
}

// Each step looks at direct children only and takes the first with the name, without going back to
// try a namesake if a later part fails. An empty path returns this transform, and a trailing slash
// is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// SetParent takes the child out of children_, so the loop asks for the last child again each time
// instead of iterating over a changing list.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

std::string Transform::GetPath() const {
    std::string path = gameObject()->name();
    for (const Transform* t = parent_; t; t = t->parent_) path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace eng
