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
// Its local position follows from those whenever they or the parent's rectangle change.
class RectTransform : public Transform {
public:
    const Vector2& anchorMin() const { return anchorMin_; }
    void set_anchorMin(const Vector2& v) { anchorMin_ = v; Relayout(); }
    const Vector2& anchorMax() const { return anchorMax_; }
    void set_anchorMax(const Vector2& v) { anchorMax_ = v; Relayout(); }
    const Vector2& pivot() const { return pivot_; }
    void set_pivot(const Vector2& v) { pivot_ = v; Relayout(); }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(const Vector2& v) { anchoredPosition_ = v; Relayout(); }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(const Vector2& v) { sizeDelta_ = v; Relayout(); }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    // World corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector3 out[4]) const;
    // Recomputes the local position from the layout (and the children's, whose parent rect moved).
    void Relayout();

private:
    Rect ParentRect() const;
    Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0}, sizeDelta_{100, 100};
};

}  // namespace eng
