/*
 * Resizes a rect, one axis at a time, to the minimum or preferred size LayoutUtility reports for
 * that same rect; an unconstrained axis or an object without a RectTransform is left as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace eng {

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = gameObject()->rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    const float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

void ContentSizeFitter::Reflect(FieldTable<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace eng
