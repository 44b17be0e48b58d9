#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"

namespace eng {

// Base of the groups that size and place their children. Children are the active rect
// transforms below it that do not ignore layout, in sibling order. Positions are measured from
// the group's top-left corner, inside the padding; what is left over is shared out by
// childAlignment. The group reports its own min/preferred/flexible sizes to its parent.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    static void Reflect(FieldTable<LayoutGroup>& t);

protected:
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float totalMinSize(int axis) const { return totalMin_[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float paddingAlong(int axis) const { return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()); }
    float paddingStart(int axis) const { return static_cast<float>(axis == 0 ? padding.left : padding.top); }
    // 0 at the left/top, 0.5 centred, 1 at the right/bottom.
    float AlignmentOnAxis(int axis) const;
    // Where content of this size starts so that the alignment places it.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Anchors the child at the group's top-left and puts its edge pos from the start along axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;

private:
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_{0, 0}, totalPreferred_{0, 0}, totalFlexible_{0, 0};
};

}  // namespace eng
