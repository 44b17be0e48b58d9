/*
 * Binds setting names to LayoutElement's getter and setter pairs, because the fields behind them
 * are private. A value read or written through the table takes the same path as one used from
 * code, so it needs a row here to be reachable by name.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldTable.h"

namespace eng {

void LayoutElement::Reflect(FieldTable<LayoutElement>& t) {
    using E = LayoutElement;
    t.Property("ignoreLayout", &E::ignoreLayout, &E::set_ignoreLayout);
    t.Property("minWidth", &E::minWidth, &E::set_minWidth);
    t.Property("minHeight", &E::minHeight, &E::set_minHeight);
    t.Property("preferredWidth", &E::preferredWidth, &E::set_preferredWidth);
    t.Property("preferredHeight", &E::preferredHeight, &E::set_preferredHeight);
    t.Property("flexibleWidth", &E::flexibleWidth, &E::set_flexibleWidth);
    t.Property("flexibleHeight", &E::flexibleHeight, &E::set_flexibleHeight);
    t.Property("layoutPriority", &E::layoutPriority, &E::set_layoutPriority);
}

}  // namespace eng
