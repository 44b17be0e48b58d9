/*
 * Registers the finger number and leave flag for reflection, leaving the events out.
 */
#include "game/interaction/FingerItem.h"

#include "engine/core/FieldTable.h"

void FingerItem::Reflect(eng::FieldTable<FingerItem>& t) {
    t.Field("FingerID", &FingerItem::FingerID);
    t.Field("FingerLeave", &FingerItem::FingerLeave);
}
