/*
 * Drives the UI for a world: it updates the root canvases, then gathers touches and the mouse into
 * one pointer list and hands that to the event system. Canvases, raycasters and event systems are
 * held as plain pointers in lists, so each must be removed before it is destroyed.
 */
#include "engine/ui/UiModule.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    // Adding an item twice keeps one entry, so a single removal is enough.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}

PointerPhase PhaseOf(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return PointerPhase::Down;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return PointerPhase::Held;
        case TouchPhase::Ended: return PointerPhase::Up;
        case TouchPhase::Canceled: return PointerPhase::Canceled;
    }
    // Reached only by a value outside the listed phases.
    return PointerPhase::Held;
}

}  // namespace

UiModule* UiModule::Current() { return World::HasCurrent() ? World::Current().GetModule<UiModule>() : nullptr; }

UiModule* RequireUiModule(const char* who) {
    UiModule* m = UiModule::Current();
    // One flag serves all callers, so only the first failure is logged, under that caller's name.
    static bool warned = false;
    if (!m && !warned) {
        warned = true;
        Debug::LogWarning(std::string(who) + ": the world has no UiModule, so the UI neither lays out nor takes pointers");
    }
    return m;
}

void UiModule::GatherPointers(std::vector<PointerInput>& out) {
    out.clear();
    bool primarySeen = false;
    // The member function Input does not hide the class here, since a name before :: is looked up
    // only among types and namespaces.
    for (int i = 0, n = Input::touchCount(); i < n; ++i) {
        const Touch t = Input::GetTouch(i);
        const bool primary = t.fingerId == Input::kPrimaryFinger;
        primarySeen = primarySeen || primary;
        out.push_back({t.fingerId, t.position, PhaseOf(t.phase), primary && Input::mousePresent()});
    }
    // The mouse hovers only when no touch holds the primary finger, or that id would appear twice
    // in the list.
    if (!primarySeen && Input::mousePresent()) {
        const Vector3 m = Input::mousePosition();
        out.push_back({Input::kPrimaryFinger, {m.x, m.y}, PointerPhase::Hover, true});
    }
}

void UiModule::Input() {
    // Canvases may enable or disable others while laying out; walk over indices.
    for (size_t i = 0; i < canvases_.size(); ++i)
        if (canvases_[i]->isRootCanvas()) canvases_[i]->UpdateCanvas();
    EventSystem* es = eventSystem();
    // Without an event system the canvases are still updated, but no pointers are gathered.
    if (!es) return;
    GatherPointers(pointers_);
    es->Process(pointers_);
}

void UiModule::AddCanvas(Canvas* c) { AddOnce(canvases_, c); }
void UiModule::RemoveCanvas(Canvas* c) { RemoveItem(canvases_, c); }
void UiModule::AddRaycaster(GraphicRaycaster* r) { AddOnce(raycasters_, r); }
void UiModule::RemoveRaycaster(GraphicRaycaster* r) { RemoveItem(raycasters_, r); }
void UiModule::AddEventSystem(EventSystem* e) { AddOnce(eventSystems_, e); }
void UiModule::RemoveEventSystem(EventSystem* e) { RemoveItem(eventSystems_, e); }

}  // namespace eng
