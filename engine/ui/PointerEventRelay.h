#pragma once
#include "engine/data/DataEvent.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

// Passes the pointer events of a UI element to calls set in scene data, for props whose
// behaviour is told what to do by the data rather than by code.
class PointerEventRelay : public MonoBehaviour,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler,
                          public IDragHandler {
public:
    DataEvent onPointerDown;
    DataEvent onPointerUp;
    DataEvent onPointerClick;
    DataEvent onDrag;

    void OnPointerDown(PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { onPointerUp.Invoke(); }
    void OnPointerClick(PointerEventData&) override { onPointerClick.Invoke(); }
    void OnDrag(PointerEventData&) override { onDrag.Invoke(); }

    static void Reflect(FieldTable<PointerEventRelay>& t);
};

}  // namespace eng
