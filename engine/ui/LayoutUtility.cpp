/*
 * Answers size queries by scanning the components of a rect's object on each call, with no
 * caching. The public size methods differ only in the getter they hand to LayoutProperty, which
 * settles disagreements between elements. Results are current only once the elements' inputs have
 * been calculated for that axis.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

namespace {

// Priority 1 reporting -1 beside two priority 0 elements reporting 80 and 100 gives 100. If the
// priority 1 element reports 30 instead, the result is 30.
template <class Get>
float LayoutProperty(const RectTransform& rect, Get get, float fallback) {
    float value = fallback;
    // Starts far below ordinary priorities, negative ones included, so the first element with an
    // opinion replaces the fallback.
    int priority = -1 << 30;
    for (const auto& c : rect.gameObject()->components()) {
        const ILayoutElement* e = ExecuteEvents::HandlerOf<ILayoutElement>(c.get());
        if (!e) continue;
        const float v = get(*e);
        // Skipped before priorities are compared, so an element with no opinion cannot hide a
        // lower-priority one that has a size.
        if (v < 0) continue;
        if (e->layoutPriority() > priority) {
            priority = e->layoutPriority();
            value = v;
        } else if (e->layoutPriority() == priority) {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // A minimum of 120 with a preferred size of 80 gives 120, so callers can rely on preferred
    // minus min not being negative.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

// Priority plays no part here: a single ignorer answering true is enough.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& c : rect.gameObject()->components())
        if (auto* i = ExecuteEvents::HandlerOf<ILayoutIgnorer>(c.get()); i && i->ignoreLayout()) return true;
    return false;
}

}  // namespace eng
