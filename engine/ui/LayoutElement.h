/*
 * Stores layout settings and answers the layout system's questions from them: LayoutUtility reads
 * the sizes and priority, and LayoutGroup checks ignoreLayout through it while gathering children.
 * The setters only store and request no rebuild, so a change takes effect the next time
 * LayoutRebuilder runs over the tree.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

// Overrides the sizes its object reports to layout groups (-1 leaves a size to the other
// elements), or takes the object out of its parent's layout.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void set_ignoreLayout(bool on) { ignoreLayout_ = on; }
    float minWidth() const override { return minWidth_; }
    void set_minWidth(float v) { minWidth_ = v; }
    float minHeight() const override { return minHeight_; }
    void set_minHeight(float v) { minHeight_ = v; }
    float preferredWidth() const override { return preferredWidth_; }
    void set_preferredWidth(float v) { preferredWidth_ = v; }
    float preferredHeight() const override { return preferredHeight_; }
    void set_preferredHeight(float v) { preferredHeight_ = v; }
    float flexibleWidth() const override { return flexibleWidth_; }
    void set_flexibleWidth(float v) { flexibleWidth_ = v; }
    float flexibleHeight() const override { return flexibleHeight_; }
    void set_flexibleHeight(float v) { flexibleHeight_ = v; }
    int layoutPriority() const override { return layoutPriority_; }
    void set_layoutPriority(int p) { layoutPriority_ = p; }

    static void Reflect(FieldTable<LayoutElement>& t);

private:
    bool ignoreLayout_ = false;
    // Zero is a real request, unlike a negative value: a minWidth of 0 here hides a lower-priority
    // element's 200.
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    // One above the interface's default of 0, so a size set here replaces that of a LayoutGroup on
    // the same object even when it is smaller.
    int layoutPriority_ = 1;
};

}  // namespace eng
