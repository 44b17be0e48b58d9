#pragma once
#include "engine/core/Enum.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {

ENG_ENUM(GridCorner, int, UpperLeft, UpperRight, LowerLeft, LowerRight)
ENG_ENUM(GridAxis, int, Horizontal, Vertical)
ENG_ENUM(GridConstraint, int, Flexible, FixedColumnCount, FixedRowCount)

// Children in cells of one size, filled from startCorner along startAxis. Without a constraint
// as many columns (or rows) fit as the group's size allows; a fixed column or row count sets it.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void Reflect(FieldTable<GridLayoutGroup>& t);

private:
    // Cells that fit along an axis of the group's current size.
    int CellsThatFit(int axis) const;
    void SetCellsAlongAxis(int axis);
};

}  // namespace eng
