#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

// An on/off switch: a click flips isOn, shows or hides its check graphic and raises
// onValueChanged with the new value.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void set_isOn(bool on);
    // Sets the value without raising onValueChanged.
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(FieldTable<Toggle>& t);

protected:
    void Start() override { ShowGraphic(); }

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace eng
