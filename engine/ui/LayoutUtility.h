#pragma once

namespace eng {

class RectTransform;

// The sizes a rect's layout elements ask for along an axis (0 horizontal, 1 vertical): among the
// switched-on elements of its object with an opinion (>= 0), the highest priority wins and equal
// priorities take the largest value. Preferred is never below min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // True when an element on the object asks to be left out of its parent's layout.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace eng
