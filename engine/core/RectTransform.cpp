/*
 * Keeps two descriptions of one place in step: the layout values and the transform's local
 * position. Layout setters store a value and call Relayout, which writes the local position and
 * descends into children while rectangles change. Moves from outside arrive through
 * OnTransformChanged, which folds them back into the anchored position. lastLocal_ holds the
 * position both sides last agreed on, and layoutParent_ the parent the cached rectangle was
 * computed for; readers call AdoptParent first in case the parent has changed since.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {

const RectTransform* RectParent(const Transform* t) { return dynamic_cast<const RectTransform*>(t->parent()); }

Vector2 Xy(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

Rect RectTransform::ComputeRect() const {
    const RectTransform* p = RectParent(this);
    const Vector2 parentSize = p ? p->rect().size() : Vector2(0);
    // The anchors claim a share of the parent and sizeDelta_ is added to it: anchors 0 to 1 in a
    // parent 200 wide with a delta of -20 give 180. With a pivot of 0.5 the rectangle then starts
    // at x = -90.
    const Vector2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The point, in the parent's local space, that the anchored position is measured from. For a
// parent spanning -100 to 100, anchors 0.25 and 0.75 lie at -50 and 50, and a pivot of 0.5 picks
// 0.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = RectParent(this);
    if (!p) return {0, 0};
    const Rect& pr = p->rect();
    const Vector2 aMin = pr.min() + pr.size() * anchorMin_;
    const Vector2 aMax = pr.min() + pr.size() * anchorMax_;
    return aMin + (aMax - aMin) * pivot_;
}

void RectTransform::AdoptParent() const { AdoptParent(laidOut_); }

void RectTransform::AdoptParent(bool keepPlace) const {
    const bool changed = parent() != layoutParent_;
    // Set even when the parent is unchanged, so a transform once read without a parent keeps its
    // place when it later gains one.
    laidOut_ = true;
    if (!changed) return;
    // Recorded before ComputeRect, which may lay out the parent and so send a notice back here;
    // that notice must not find the parent still changed.
    layoutParent_ = parent();
    rect_ = ComputeRect();
    if (keepPlace) {
        lastLocal_ = Xy(localPosition());
        anchoredPosition_ = lastLocal_ - AnchorReference();
        return;
    }
    // Finishing construction: the transform has had no say yet, so the layout places it.
    auto* self = const_cast<RectTransform*>(this);
    lastLocal_ = AnchorReference() + anchoredPosition_;
    self->applying_ = true;
    self->set_localPosition({lastLocal_.x, lastLocal_.y, localPosition().z});
    self->applying_ = false;
}

const Vector2& RectTransform::anchoredPosition() const {
    AdoptParent();
    return anchoredPosition_;
}

const Rect& RectTransform::rect() const {
    AdoptParent();
    return rect_;
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    // Tested before the position, because the old anchored position means nothing against another
    // parent's rectangle.
    if (parent() != layoutParent_) {
        // Re-parented: the place stays, the anchored position and a stretched size follow the new parent.
        AdoptParent(true);
        for (Transform* c : children())
            if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Relayout();
        return;
    }
    const Vector2 local = Xy(localPosition());
    if (local == lastLocal_) return;  // an ancestor moved, or only z changed
    // The anchor reference has not moved, so the shift carries over directly: going from x = 10 to
    // 15 turns an anchored 3 into 8.
    anchoredPosition_ += local - lastLocal_;
    lastLocal_ = local;
}

void RectTransform::Relayout() {
    AdoptParent();
    const Rect before = rect_;
    rect_ = ComputeRect();
    const Vector2 p = AnchorReference() + anchoredPosition_;
    lastLocal_ = p;
    applying_ = true;
    set_localPosition({p.x, p.y, localPosition().z});
    applying_ = false;
    // Children depend on this rectangle alone, so an equal one ends the descent. Its x and y
    // include the pivot, so a pivot change at the same non-zero size still reaches them.
    if (rect_ == before) return;
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Relayout();
}

void RectTransform::set_anchorMin(const Vector2& v) {
    // A pending parent change is settled with the old anchors first; otherwise the kept place
    // would be converted with the new ones. The other setters follow the same order.
    AdoptParent();
    anchorMin_ = v;
    Relayout();
}

void RectTransform::set_anchorMax(const Vector2& v) {
    AdoptParent();
    anchorMax_ = v;
    Relayout();
}

void RectTransform::set_pivot(const Vector2& v) {
    AdoptParent();
    pivot_ = v;
    Relayout();
}

void RectTransform::set_anchoredPosition(const Vector2& v) {
    AdoptParent();
    anchoredPosition_ = v;
    Relayout();
}

void RectTransform::set_sizeDelta(const Vector2& v) {
    AdoptParent();
    sizeDelta_ = v;
    Relayout();
}

// Moves the lower-left corner and leaves the upper-right one fixed. With size 100, pivot 0.5 and
// anchored position 0, changing -50 to -30 gives size 80 and position 10, so the far corner stays
// at 50.
void RectTransform::set_offsetMin(const Vector2& v) {
    const Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2(1) - pivot_);
    Relayout();
}

void RectTransform::set_offsetMax(const Vector2& v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const int axis = horizontal ? 0 : 1;
    const RectTransform* p = RectParent(this);
    const float parentSize = p ? p->rect().size()[axis] : 0.0f;
    Vector2 d = sizeDelta_;
    // Takes off the share the anchors already supply: a width of 150 with anchors 0 to 1 in a
    // parent 200 wide stores -50.
    d[axis] = size - (anchorMax_[axis] - anchorMin_[axis]) * parentSize;
    set_sizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    AdoptParent();
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    anchorMin_[axis] = anchor;
    anchorMax_[axis] = anchor;
    sizeDelta_[axis] = size;
    // Both anchors sit on the edge, so this is the pivot's distance from it, negative when
    // measured from the top or right. Inset 10, size 100 and pivot 0.5 give 60 from the left and
    // -60 from the right.
    anchoredPosition_[axis] = fromEnd ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    Relayout();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // Read before any TransformPoint call, since taking up a new parent here can still move the
    // transform.
    const Rect& r = rect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace eng
