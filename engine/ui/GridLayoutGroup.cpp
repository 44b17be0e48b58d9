#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/FieldTable.h"

namespace eng {

namespace {

int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }

}  // namespace

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = cellSize[axis] + spacing[axis];
    if (step <= 0) return INT_MAX;
    const float size = rectTransform()->rect().size()[axis];
    return std::max(1, static_cast<int>(std::floor((size - paddingAlong(axis) + spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
    }
    const float step = cellSize.x + spacing.x;
    SetLayoutInputForAxis(paddingAlong(0) + step * static_cast<float>(minColumns) - spacing.x,
                          paddingAlong(0) + step * static_cast<float>(preferredColumns) - spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 0;
    if (constraint == GridConstraint::FixedColumnCount)
        rows = CeilDiv(count, constraintCount);
    else if (constraint == GridConstraint::FixedRowCount)
        rows = constraintCount;
    else
        rows = CeilDiv(count, CellsThatFit(0));
    const float space = paddingAlong(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // Sizes are set in the horizontal pass; places once both sizes are known.
    if (axis == 0) {
        for (RectTransform* child : children) {
            SetChildAlongAxis(*child, 0, 0, cellSize.x);
            SetChildAlongAxis(*child, 1, 0, cellSize.y);
        }
        return;
    }
    int columns = 1, rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = constraintCount;
        if (count > columns) rows = CeilDiv(count, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = constraintCount;
        if (count > rows) columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const int corner = static_cast<int>(startCorner);
    const bool fromRight = corner % 2 == 1, fromBottom = corner / 2 == 1;
    const bool rowsFirst = startAxis == GridAxis::Horizontal;
    const int perLine = std::max(1, rowsFirst ? columns : rows);
    const int lines = CeilDiv(count, perLine);
    const int usedColumns = rowsFirst ? std::clamp(columns, 1, std::max(1, count)) : std::clamp(columns, 1, lines);
    const int usedRows = rowsFirst ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, std::max(1, count));
    const Vector2 required{usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                           usedRows * cellSize.y + (usedRows - 1) * spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = rowsFirst ? i % perLine : i / perLine;
        int y = rowsFirst ? i / perLine : i % perLine;
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x),
                          cellSize.x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y),
                          cellSize.y);
    }
}

void GridLayoutGroup::Reflect(FieldTable<GridLayoutGroup>& t) {
    t.Inherit<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace eng
