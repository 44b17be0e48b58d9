/*
 * Registers showMaskGraphic by name; the clipping itself is inherited from RectMask2D.
 */
#include "engine/ui/Mask.h"

#include "engine/core/FieldTable.h"

namespace eng {

void Mask::Reflect(FieldTable<Mask>& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace eng
