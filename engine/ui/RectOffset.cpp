/*
 * Registers the four padding sides by name; the horizontal and vertical sums are computed from
 * them and need no rows.
 */
#include "engine/ui/RectOffset.h"

#include "engine/core/FieldTable.h"

namespace eng {

void RectOffset::Reflect(FieldTable<RectOffset>& t) {
    t.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

}  // namespace eng
