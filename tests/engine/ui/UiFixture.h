#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiModule.h"

namespace eng::uitest {

// Every pointer event it gets, as "<object>.<event>", in one log shared by all recorders.
class EventLog {
public:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> log;
        return log;
    }
};

// Logs down, up, click, enter and exit; DragRecorder also the drag events and drop.
class PointerRecorder : public MonoBehaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData& e) override { Log("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Log("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Log("Click", e); }
    void OnPointerEnter(PointerEventData& e) override { Log("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Log("Exit", e); }

    PointerEventData last;

protected:
    void Log(const char* what, const PointerEventData& e) {
        EventLog::lines().push_back(gameObject()->name() + "." + what);
        last = e;
    }
};

class DragRecorder : public PointerRecorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    void OnBeginDrag(PointerEventData& e) override { Log("BeginDrag", e); }
    void OnDrag(PointerEventData& e) override { Log("Drag", e); }
    void OnEndDrag(PointerEventData& e) override { Log("EndDrag", e); }
    void OnDrop(PointerEventData& e) override { Log("Drop", e); }
};

// A world with input and UI modules, an 800x600 screen, an overlay canvas with a ray caster and
// an event system. Pointers are fed to the event system directly (Frame) or through injected
// touches and a world step.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        EventLog::lines().clear();
        Screen::SetSize(800, 600);
        input = world.AddModule(std::make_unique<InputModule>());
        ui = world.AddModule(std::make_unique<UiModule>());
        canvasObject = GameObject::Create("Canvas", nullptr, true);
        canvas = canvasObject->AddComponent<Canvas>();
        raycaster = canvasObject->AddComponent<GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A rect under parent (the canvas when null) centred at a point of its parent's rect.
    static RectTransform* MakeRect(const std::string& name, Transform* parent, const Vector2& position,
                                   const Vector2& size) {
        GameObject* go = GameObject::Create(name, parent, true);
        RectTransform* rt = go->rectTransform();
        rt->set_sizeDelta(size);
        rt->set_anchoredPosition(position);
        return rt;
    }
    // An image, i.e. a raycast target, on a new rect.
    RectTransform* MakeImage(const std::string& name, Transform* parent, const Vector2& position, const Vector2& size) {
        RectTransform* rt = MakeRect(name, parent ? parent : canvasObject->transform(), position, size);
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }

    // One frame of pointers straight into the event system, after the canvas took up changes.
    void Frame(const std::vector<PointerInput>& pointers) {
        canvas->UpdateCanvas(true);
        events->Process(pointers);
    }
    void Down(const Vector2& p, int id = 1) { Frame({{id, p, PointerPhase::Down}}); }
    void Held(const Vector2& p, int id = 1) { Frame({{id, p, PointerPhase::Held}}); }
    void Up(const Vector2& p, int id = 1) { Frame({{id, p, PointerPhase::Up}}); }

    World world;
    InputModule* input = nullptr;
    UiModule* ui = nullptr;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace eng::uitest
