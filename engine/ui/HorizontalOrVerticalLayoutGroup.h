#pragma once
#include "engine/ui/LayoutGroup.h"

namespace eng {

// Children in a row (horizontal) or a column (vertical), spacing apart. With childControl the
// group sets the children's sizes along an axis: between their min and preferred sizes as room
// allows, and room beyond the preferred sizes goes to flexible children (childForceExpand makes
// every child at least 1 flexible). Without it children keep their sizes and are only placed.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    static void Reflect(FieldTable<HorizontalOrVerticalLayoutGroup>& t);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(const RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;
};

}  // namespace eng
