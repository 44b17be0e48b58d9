/*
 * Gathers the children a group lays out and gives derived groups the arithmetic for placing them.
 * The horizontal input pass fills the child list, which the vertical pass and both placing passes
 * then reuse. The totals stored by SetLayoutInputForAxis are what the size getters report to a
 * parent.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

RectTransform* LayoutGroup::rectTransform() const { return gameObject()->rectTransform(); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    for (Transform* t : transform()->children()) {
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt && rt->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*rt)) rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchor value is read as a 3x3 grid, row by row: 5 is column 2 and row 1, giving 1
    // horizontally and 0.5 vertically.
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    // With 200 available, content of 120 and padding of 10 on both sides, the surplus is 60, so
    // centred content starts at 10 + 30 = 40. Oversized content makes the surplus negative and
    // overflows according to the same alignment.
    const float surplus = available - (requiredSpaceWithoutPadding + paddingAlong(axis));
    return paddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::Reflect(FieldTable<LayoutGroup>& t) {
    t.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace eng
