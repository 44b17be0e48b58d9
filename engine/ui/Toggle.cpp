/*
 * Flips a stored flag on a click and fades the check graphic to match, telling listeners only
 * about real changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldTable.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::set_isOn(bool on) {
    // Also ends the recursion when a listener sets the same value again.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    // Hidden means faded to clear; the graphic's object stays active.
    if (Graphic* g = graphic.get()) g->CrossFadeColor(isOn_ ? Color::White() : Color::Clear());
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) set_isOn(!isOn_);
}

void Toggle::Reflect(FieldTable<Toggle>& t) {
    t.Inherit<Selectable>()
        .Field("graphic", &Toggle::graphic)
        .Property<bool>("isOn", [](const Toggle& x) { return x.isOn(); },
                        [](Toggle& x, const bool& v) { x.SetIsOnWithoutNotify(v); });
}

}  // namespace eng
