/*
 * Sends pointer clicks and calls from code through one interactable check before onClick fires.
 */
#include "engine/ui/Button.h"

#include "engine/core/FieldTable.h"

namespace eng {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::Reflect(FieldTable<Button>& t) { t.Inherit<Selectable>(); }

}  // namespace eng
