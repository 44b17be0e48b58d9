/*
 * Tracks whether a pointer is over or pressing a control and turns that into a tint on its target
 * graphic. The handlers and setters change a flag first and then call ApplyTint, which works the
 * colour out afresh from the current flags, so no earlier tint has to be undone.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Switching off drops the press but keeps the hover flag, so a control switched on again under a
// resting pointer shows highlighted, not pressed.
void Selectable::set_interactable(bool on) {
    interactable_ = on;
    if (!on) pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    Color c = normalColor;
    // The order is the priority: disabled beats pressed, and pressed beats highlighted.
    if (!IsInteractable())
        c = disabledColor;
    else if (pointerDown_)
        c = pressedColor;
    else if (pointerInside_)
        c = highlightedColor;
    g->CrossFadeColor(c * colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::Reflect(FieldTable<Selectable>& t) {
    t.Property<bool>("interactable", [](const Selectable& s) { return s.interactable(); },
                     [](Selectable& s, const bool& v) { s.set_interactable(v); })
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier);
}

}  // namespace eng
