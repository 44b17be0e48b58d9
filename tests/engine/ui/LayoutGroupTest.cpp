/*
 * Checks where the layout components put children and what sizes they give them, by building a
 * small hierarchy in a fresh world for each test and comparing rects with hand-worked tables. A
 * test adds a layout component to the shared group, adds children in sibling order, and forces a
 * rebuild; no world step runs, so without that call the rects would be read before layout. The
 * results pass through CellOf, which turns pivot-relative rects into top-left cells, and then
 * ExpectCells compares them within a small tolerance. The table-driven tests reuse one group for
 * their cases and have to clear it between them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace eng;

namespace {

// A child's rect relative to its group's top-left corner, y growing downwards: what a layout
// table reads naturally.
struct Cell {
    float left, top, width, height;
};

// The world is a member, so it exists before the constructor body creates the group and outlives
// the raw pointers the tests hold into it. The group is 300x200 at the start of each test.
class LayoutGroupTest : public ::testing::Test {
protected:
    LayoutGroupTest() {
        group = GameObject::Create("Group", nullptr, true)->rectTransform();
        group->set_sizeDelta({300, 200});
    }
    // With both defaults left at -1 the child gets no LayoutElement at all. Giving either value
    // adds one and sets both, so an omitted one is passed on as -1.
    RectTransform* AddChild(const Vector2& size, float preferredWidth = -1, float flexibleWidth = -1) {
        RectTransform* rt = GameObject::Create("Child", group, true)->rectTransform();
        rt->set_sizeDelta(size);
        if (preferredWidth >= 0 || flexibleWidth >= 0) {
            auto* e = rt->gameObject()->AddComponent<LayoutElement>();
            e->set_preferredWidth(preferredWidth);
            e->set_flexibleWidth(flexibleWidth);
        }
        return rt;
    }
    // A child's local position is its pivot measured from the group's pivot, and each rect is
    // relative to its own pivot. Adding the two gives the child's edges in group space;
    // subtracting the group's left edge gives left, and subtracting the child's top from the
    // group's top flips y. Scale and rotation are not considered, so this holds for unscaled,
    // unrotated children only.
    Cell CellOf(const RectTransform* child) const {
        const Rect& g = group->rect();
        const Rect& r = child->rect();
        const Vector3 p = child->localPosition();
        return {p.x + r.x - g.x, (g.y + g.height) - (p.y + r.y + r.height), r.width, r.height};
    }
    void ExpectCells(const std::vector<RectTransform*>& children, const std::vector<Cell>& expected) {
        // A size mismatch ends this helper before the loop can index past the shorter list, but
        // the calling test carries on.
        ASSERT_EQ(children.size(), expected.size());
        for (size_t i = 0; i < children.size(); ++i) {
            const Cell c = CellOf(children[i]);
            SCOPED_TRACE("child " + std::to_string(i));
            EXPECT_NEAR(c.left, expected[i].left, 1e-3f);
            EXPECT_NEAR(c.top, expected[i].top, 1e-3f);
            EXPECT_NEAR(c.width, expected[i].width, 1e-3f);
            EXPECT_NEAR(c.height, expected[i].height, 1e-3f);
        }
    }

    World world;
    RectTransform* group = nullptr;
};

// One row of settings with the cells they should yield, in the order the two children are added.
struct RowCase {
    const char* name;
    bool controlWidth, forceExpandWidth, controlHeight, forceExpandHeight;
    TextAnchor alignment;
    std::vector<Cell> expected;
};

// The pair with its spacing is 40 + 5 + 60 = 105 wide, leaving 175 of 280 free. Centring starts
// the row at 10 + 87.5 = 97.5, and right alignment at 10 + 175 = 185. Expansion without width
// control gives each cell 87.5 more: the first is 127.5 wide and its child sits centred at 10 +
// 43.75 = 53.75. With both on, the children have no preferred width, so each gets (280 - 5) / 2 =
// 137.5.
TEST_F(LayoutGroupTest, HorizontalGroupSizesAndPlacesItsRow) {
    // Padding 10 each side, spacing 5; children 40x30 and 60x50; inner size 280x180.
    const RowCase cases[] = {
        {"placed only, upper left", false, false, false, false, TextAnchor::UpperLeft,
         {{10, 10, 40, 30}, {55, 10, 60, 50}}},
        {"placed only, centred", false, false, false, false, TextAnchor::MiddleCenter,
         {{97.5f, 85, 40, 30}, {142.5f, 75, 60, 50}}},
        {"placed only, lower right", false, false, false, false, TextAnchor::LowerRight,
         {{185, 160, 40, 30}, {230, 140, 60, 50}}},
        {"placed in expanded cells", false, true, false, false, TextAnchor::UpperCenter,
         {{53.75f, 10, 40, 30}, {186.25f, 10, 60, 50}}},
        {"widths shared out, heights filled", true, true, true, true, TextAnchor::UpperLeft,
         {{10, 10, 137.5f, 180}, {152.5f, 10, 137.5f, 180}}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Iterates over a copy, because destroying a child takes it out of the group's own list
        // during the loop.
        for (Transform* t : std::vector<Transform*>(group->children())) DestroyImmediate(t->gameObject());
        // The previous case's component goes too, so the next one starts from default settings and
        // a single layout drives the group.
        if (auto* old = group->gameObject()->GetComponent<HorizontalLayoutGroup>()) DestroyImmediate(old);
        auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->padding = {10, 10, 10, 10};
        layout->spacing = 5;
        layout->childControlWidth = c.controlWidth;
        layout->childForceExpandWidth = c.forceExpandWidth;
        layout->childControlHeight = c.controlHeight;
        layout->childForceExpandHeight = c.forceExpandHeight;
        layout->childAlignment = c.alignment;
        // Braced initialisers run left to right, so the 40x30 child is created first and is the
        // first sibling.
        std::vector<RectTransform*> children{AddChild({40, 30}), AddChild({60, 50})};
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectCells(children, c.expected);
    }
}

// The final widths are 50 + 50 = 100 and 100 + 100 = 200, which fill the group exactly. Heights
// stay 0, as the children start with none and height expansion is off.
TEST_F(LayoutGroupTest, ControlledSizesGrowFromPreferredByFlexibility) {
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // Preferred 50 + 100 leaves 150 of 300; flexible 1 and 2 take 50 and 100 of it.
    std::vector<RectTransform*> children{AddChild({0, 0}, 50, 1), AddChild({0, 0}, 100, 2)};
    // This child is left out of the expected list; the two others must share the full width as if
    // it were not there.
    AddChild({10, 10})->gameObject()->AddComponent<LayoutElement>()->set_ignoreLayout(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectCells(children, {{0, 0, 100, 0}, {100, 0, 200, 0}});
    // Preferred width counts 50 + 100 without the flexible growth, so it stays 150 although the
    // row now covers 300.
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 150) << "the group reports its children's total";
}

// Right alignment puts each child against the 300 edge by its own width: 300 - 40 = 260 and 300 -
// 60 = 240. The second starts at 30 + 4 = 34, and the preferred height is 30 + 4 + 50 = 84.
TEST_F(LayoutGroupTest, VerticalGroupStacksTopToBottom) {
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandHeight = false;
    layout->spacing = 4;
    layout->childAlignment = TextAnchor::UpperRight;
    std::vector<RectTransform*> children{AddChild({40, 30}), AddChild({60, 50})};
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    ExpectCells(children, {{260, 0, 40, 30}, {240, 34, 60, 50}});
    EXPECT_FLOAT_EQ(layout->preferredHeight(), 84);
}

// One set of grid settings with the cells expected for three children; a constraintCount of 0 goes
// with the flexible case, which names no fixed count.
struct GridCase {
    const char* name;
    GridCorner corner;
    GridAxis axis;
    GridConstraint constraint;
    int constraintCount;
    std::vector<Cell> expected;
};

// Five columns take 5 * 50 + 4 * 10 = 290 of 300, so three children stay in one row. With two
// columns the third wraps to top 40 + 5 = 45. Starting at the lower right reverses the filling
// inside the 110x85 block, while the block itself stays in the group's upper left: the first child
// lands at (60, 45), not in the group's far corner.
TEST_F(LayoutGroupTest, GridFillsCellsFromItsStartCorner) {
    // Cells 50x40, spacing 10x5 in a 300x200 group: five columns fit.
    const GridCase cases[] = {
        {"rows from the upper left, flexible", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::Flexible, 0,
         {{0, 0, 50, 40}, {60, 0, 50, 40}, {120, 0, 50, 40}}},
        {"two columns", GridCorner::UpperLeft, GridAxis::Horizontal, GridConstraint::FixedColumnCount, 2,
         {{0, 0, 50, 40}, {60, 0, 50, 40}, {0, 45, 50, 40}}},
        {"two columns from the lower right", GridCorner::LowerRight, GridAxis::Horizontal,
         GridConstraint::FixedColumnCount, 2, {{60, 45, 50, 40}, {0, 45, 50, 40}, {60, 0, 50, 40}}},
        {"columns first, two rows", GridCorner::UpperLeft, GridAxis::Vertical, GridConstraint::FixedRowCount, 2,
         {{0, 0, 50, 40}, {0, 45, 50, 40}, {60, 0, 50, 40}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (Transform* t : std::vector<Transform*>(group->children())) DestroyImmediate(t->gameObject());
        if (auto* old = group->gameObject()->GetComponent<GridLayoutGroup>()) DestroyImmediate(old);
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {50, 40};
        grid->spacing = {10, 5};
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->constraint = c.constraint;
        grid->constraintCount = c.constraintCount;
        // The 1x1 sizes differ from the cell size on purpose of the check: the expected 50x40 can
        // only come from the grid.
        std::vector<RectTransform*> children{AddChild({1, 1}), AddChild({1, 1}), AddChild({1, 1})};
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectCells(children, c.expected);
    }
}

// Width is 5 + 40 + 10 + 60 + 5 = 120, and height is the tallest child plus padding, 2 + 50 + 2 =
// 54. The fitter replaces the fixture's 300x200, and as cells are measured from the group's own
// corner, the expected positions do not depend on where the resized group lies.
TEST_F(LayoutGroupTest, ContentSizeFitterWrapsAGroupAroundItsChildren) {
    auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->padding = {5, 5, 2, 2};
    layout->spacing = 10;
    auto* fitter = group->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> children{AddChild({40, 30}), AddChild({60, 50})};
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(group->rect().width, 120);
    EXPECT_FLOAT_EQ(group->rect().height, 54);
    ExpectCells(children, {{5, 2, 40, 30}, {55, 2, 60, 50}});

    // Grows with a new child in the next pass.
    children.push_back(AddChild({20, 20}));
    // The third child adds one spacing and its width, 120 + 10 + 20 = 150.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_FLOAT_EQ(group->rect().width, 150);
}

}  // namespace
