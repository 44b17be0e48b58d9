/*
 * Reflects the group with its base's fields and adds none.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/FieldTable.h"

namespace eng {

void VerticalLayoutGroup::Reflect(FieldTable<VerticalLayoutGroup>& t) { t.Inherit<HorizontalOrVerticalLayoutGroup>(); }

}  // namespace eng
