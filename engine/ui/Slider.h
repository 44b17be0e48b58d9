#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

ENG_ENUM(SliderDirection, int, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// A value between minValue and maxValue set by pressing or dragging along the slider. The fill
// rect stretches from the start to the value and the handle sits at the value (both by anchors
// within their parents).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); raises onValueChanged when it changed.
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void set_normalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Reflect(FieldTable<Slider>& t);

protected:
    void OnEnable() override;

private:
    int axis() const;
    bool reversed() const;
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0;
};

}  // namespace eng
