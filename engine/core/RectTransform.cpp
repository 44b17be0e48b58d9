#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace eng {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect pr = ParentRect();
    const Vector2 span = (anchorMax_ - anchorMin_) * pr.size();
    const Vector2 size = span + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    const Vector2 span = (anchorMax_ - anchorMin_) * ParentRect().size();
    Vector2 d = sizeDelta_;
    (horizontal ? d.x : d.y) = size - (horizontal ? span.x : span.y);
    set_sizeDelta(d);
}

void RectTransform::Relayout() {
    const Rect pr = ParentRect();
    const Vector2 aMin = pr.min() + pr.size() * anchorMin_;
    const Vector2 aMax = pr.min() + pr.size() * anchorMax_;
    const Vector2 pivotPos = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
    set_localPosition({pivotPos.x, pivotPos.y, localPosition().z});
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Relayout();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    const Rect r = rect();
    out[0] = TransformPoint({r.x, r.y, 0});
    out[1] = TransformPoint({r.x, r.y + r.height, 0});
    out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace eng
