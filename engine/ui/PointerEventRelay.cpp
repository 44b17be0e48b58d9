/*
 * Registers the four relayed events by name, so the calls each one makes can be filled in from
 * data.
 */
#include "engine/ui/PointerEventRelay.h"

#include "engine/core/FieldTable.h"

namespace eng {

void PointerEventRelay::Reflect(FieldTable<PointerEventRelay>& t) {
    t.Field("onPointerDown", &PointerEventRelay::onPointerDown)
        .Field("onPointerUp", &PointerEventRelay::onPointerUp)
        .Field("onPointerClick", &PointerEventRelay::onPointerClick)
        .Field("onDrag", &PointerEventRelay::onDrag);
}

}  // namespace eng
