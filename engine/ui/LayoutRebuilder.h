#pragma once
#include <vector>

namespace eng {

class Component;
class ILayoutController;
class ILayoutElement;
class RectTransform;
class Transform;

// Runs the layout of a tree: element inputs children first, then controllers parents first,
// horizontally and then vertically (heights can depend on widths, e.g. wrapped text). Keeps its
// lists between runs so a canvas re-laying out every frame does not allocate.
class LayoutRebuilder {
public:
    void Rebuild(RectTransform* root);
    // Lays out the tree under root now, e.g. after code changed it and reads sizes in the same frame.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

private:
    void Collect(Transform* t);

    std::vector<ILayoutElement*> elements_;        // pre-order
    std::vector<ILayoutController*> controllers_;  // pre-order, self controllers first per object
};

}  // namespace eng
