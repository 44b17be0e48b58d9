#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

// Raises onClick when a press is released over it, while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Clicks it from code (same rules as a tap).
    void Press();

    static void Reflect(FieldTable<Button>& t);
};

}  // namespace eng
