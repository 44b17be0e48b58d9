#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace eng {

// Where a pointer stands this frame, as the event system is fed it.
enum class PointerPhase { Hover, Down, Held, Up, Canceled };

struct PointerInput {
    int pointerId = 0;
    Vector2 position{0, 0};
    PointerPhase phase = PointerPhase::Hover;
    // After Up: the pointer stays over what it was over (a mouse), instead of leaving (a finger).
    bool keepsHover = false;
};

// Routes pointers to the UI: it asks every graphic ray caster what lies under each pointer and
// sends enter, exit, down, up, click and drag events to the nearest handlers up the hierarchy.
// A press belongs to the object that took it: its release and drag go there wherever the pointer
// is by then. A drag starts once the pointer is pixelDragThreshold pixels from where it pressed.
class EventSystem : public Behaviour {
public:
    int pixelDragThreshold = 10;

    // The last enabled event system (nullptr when none).
    static EventSystem* current();

    // One frame of pointers. Pointers absent from the list are released (without a click) and leave.
    void Process(const std::vector<PointerInput>& pointers);

    // Every UI element under the pointer, nearest first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // Whether the pointer was over a UI element when the pointers were last processed.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    // A pointer's state, or nullptr when the pointer is not known.
    const PointerEventData* GetPointerEventData(int pointerId) const;

    static void Reflect(FieldTable<EventSystem>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessPointers(const std::vector<PointerInput>& pointers);
    PointerEventData& PointerData(int pointerId, bool& created);
    void ProcessPointer(PointerEventData& data, const PointerInput& input);
    void UpdateRaycast(PointerEventData& data);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, GameObject* current, bool canceled);

    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    mutable std::vector<RaycastResult> hits_;
    // True while Process runs: the pointers it is routing must outlive a handler switching it off.
    bool processing_ = false;
};

}  // namespace eng
