/*
 * Maps a pointer position to a value in a range and shows that value by moving anchors. A press or
 * drag becomes a fraction of the track in UpdateDrag, then a value, and ends in Set, which clamps,
 * stores, redraws and may notify. The visuals go the other way, from the stored value back to a
 * fraction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// The limits are sorted first because std::clamp needs its low bound no greater than its high one,
// and minValue may be the larger.
float Slider::ClampValue(float v) const {
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::set_value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Redrawn even when the value is unchanged, since direction and the limits are public fields
    // that can change without passing through here.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero. Swapped limits still work: from 10 to 0, the value 7.5
    // gives -2.5 / -10 = 0.25.
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float v) { set_value(minValue + (maxValue - minValue) * v); }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the stored value to the current limits and places the fill and handle, without raising
    // an event.
    Set(value_, false);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    const float nv = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo(0), hi(1);
        // At 0.25, a reversed fill spans anchors 0.75 to 1 and a forward one 0 to 0.25; the other
        // axis stays stretched over the whole parent.
        if (reversed())
            lo[a] = 1 - nv;
        else
            hi[a] = nv;
        fill->set_anchorMin(lo);
        fill->set_anchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo(0), hi(1);
        lo[a] = hi[a] = reversed() ? 1 - nv : nv;
        handle->set_anchorMin(lo);
        handle->set_anchorMax(hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The area that maps to the range: the handle's (or else the fill's) parent, or the slider.
    RectTransform* area = gameObject()->rectTransform();
    if (RectTransform* h = handleRect.get(); h && h->parent())
        area = dynamic_cast<RectTransform*>(h->parent());
    else if (RectTransform* f = fillRect.get(); f && f->parent())
        area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) return;
    const Rect& r = area->rect();
    const int a = axis();
    // A track with no length would divide by zero below.
    if (r.size()[a] <= 0) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    // With a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed; a range of 0 to 10 then yields 7.5 or 2.5. Pointers beyond the ends stick to the
    // limits.
    const float t = std::clamp((local[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    set_normalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::Reflect(FieldTable<Slider>& t) {
    // The value's setter clamps against the limits in force at that moment and raises no event.
    t.Inherit<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property<float>("value", [](const Slider& s) { return s.value(); },
                         [](Slider& s, const float& v) { s.SetValueWithoutNotify(v); });
}

}  // namespace eng
