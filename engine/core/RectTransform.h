#pragma once
#include "engine/core/Transform.h"

namespace eng {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A transform laid out in its parent's rectangle by anchors, pivot, anchored position and size.
// Changing the layout (or the parent's rectangle) moves the local position; moving the transform
// directly (local or world position, re-parenting) moves the anchored position, so both always
// describe the same place.
class RectTransform : public Transform {
public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    const Vector2& anchorMin() const { return anchorMin_; }
    void set_anchorMin(const Vector2& v);
    const Vector2& anchorMax() const { return anchorMax_; }
    void set_anchorMax(const Vector2& v);
    const Vector2& pivot() const { return pivot_; }
    void set_pivot(const Vector2& v);
    const Vector2& anchoredPosition() const;
    void set_anchoredPosition(const Vector2& v);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(const Vector2& v);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    void set_offsetMin(const Vector2& v);
    Vector2 offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1) - pivot_); }
    void set_offsetMax(const Vector2& v);

    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    void SetSizeWithCurrentAnchors(Axis axis, float size) { SetSizeWithCurrentAnchors(axis == Axis::Horizontal, size); }
    // Anchors the rectangle to one edge of the parent, inset from it, with a size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space, relative to the pivot.
    const Rect& rect() const;
    // World corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Recomputes the local position from the layout (and the children's, whose parent rect moved).
    void Relayout();

protected:
    void OnTransformChanged() override;

private:
    Rect ComputeRect() const;
    Vector2 AnchorReference() const;
    // Takes up a parent that was set without a change notice (an object created under it, which
    // then stands at its anchors, as scene data expects) or by re-parenting (the place stays).
    void AdoptParent() const;
    void AdoptParent(bool keepPlace) const;

    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // Caches kept in step with the transform: see OnTransformChanged.
    mutable Vector2 anchoredPosition_{0, 0};
    mutable Rect rect_{-50, -50, 100, 100};
    mutable const Transform* layoutParent_ = nullptr;
    mutable Vector2 lastLocal_{0, 0};
    mutable bool laidOut_ = false;
    bool applying_ = false;
};

}  // namespace eng
