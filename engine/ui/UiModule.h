#pragma once
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/ui/EventSystem.h"

namespace eng {

class Canvas;
class GraphicRaycaster;

// The UI's part of the frame: in the input step (after the input module built the touch list)
// every root canvas updates its layout and the current event system routes this frame's
// pointers. Canvases and ray casters register here while they are enabled.
class UiModule : public EngineModule {
public:
    // The current world's module, or nullptr.
    static UiModule* Current();

    void Input() override;

    void AddCanvas(Canvas* c);
    void RemoveCanvas(Canvas* c);
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void AddRaycaster(GraphicRaycaster* r);
    void RemoveRaycaster(GraphicRaycaster* r);
    const std::vector<GraphicRaycaster*>& raycasters() const { return raycasters_; }
    void AddEventSystem(EventSystem* e);
    void RemoveEventSystem(EventSystem* e);
    EventSystem* eventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

    // This frame's pointers from the touch list (the mouse hovers while no button is held).
    static void GatherPointers(std::vector<PointerInput>& out);

private:
    std::vector<Canvas*> canvases_;
    std::vector<GraphicRaycaster*> raycasters_;
    std::vector<EventSystem*> eventSystems_;
    std::vector<PointerInput> pointers_;
};

// The current world's UI module for a component that registers with it; logs once when there is
// none (the UI then neither lays out nor takes pointers).
UiModule* RequireUiModule(const char* who);

}  // namespace eng
