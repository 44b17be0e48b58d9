#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/FieldTable.h"

namespace eng {

void HorizontalLayoutGroup::Reflect(FieldTable<HorizontalLayoutGroup>& t) { t.Inherit<HorizontalOrVerticalLayoutGroup>(); }

}  // namespace eng
