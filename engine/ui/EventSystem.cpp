/*
 * Turns each frame's pointer inputs into enter, exit, press, drag and release events on UI
 * objects. Process finds or creates the state kept for each pointer id, ray casts at its position,
 * and lets the phase decide which of the hover, press, drag and release steps run and in what
 * order. That state carries the pressed, dragged and hovered objects from frame to frame, so a
 * release can reach an object no longer under the pointer. Handlers run in the middle of these
 * steps and may destroy objects or disable the system, which is why references are read again
 * after calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiModule.h"

namespace eng {

namespace {

// The limit applies from press to press, not from release to press, and a gap of exactly this
// length already starts a new count.
constexpr float kDoubleClickSeconds = 0.3f;

// Nearer first: the camera drawn later, then overlay order, sorting, drawing depth, distance.
bool Nearer(const RaycastResult& a, const RaycastResult& b) {
    GraphicRaycaster* ma = a.module.get();
    GraphicRaycaster* mb = b.module.get();
    // Camera depth and raycaster priority only matter between different raycasters. Without a
    // camera on both sides the depth test is skipped and the priority decides.
    if (ma != mb && ma && mb) {
        const Camera* ca = ma->eventCamera();
        const Camera* cb = mb->eventCamera();
        if (ca && cb && ca->depth != cb->depth) return ca->depth > cb->depth;
        if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is compared only between hits of one raycaster; hits from different ones that tie so
    // far go on to distance.
    if (ma == mb && a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

// Climbs from a, starting with a itself, to the first object that b lies under. The result is null
// when either is null or they share no ancestor, which makes HandleEnterExit walk its chains up to
// the root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}

}  // namespace

Camera* PointerEventData::enterEventCamera() const {
    GraphicRaycaster* m = pointerCurrentRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    GraphicRaycaster* m = pointerPressRaycast.module.get();
    return m ? m->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    UiModule* m = UiModule::Current();
    return m ? m->eventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    if (UiModule* m = RequireUiModule("EventSystem")) m->AddEventSystem(this);
}

void EventSystem::OnDisable() {
    if (UiModule* m = UiModule::Current()) m->RemoveEventSystem(this);
    // A handler may switch the system off while it routes a pointer; Process lets go of them after.
    if (!processing_) pointers_.clear();
}

// The results are cleared before the module check, so without a UI module the caller gets an empty
// list rather than old hits. All raycasters fill the same list, which lets the sort order hits
// across canvases.
void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    UiModule* m = UiModule::Current();
    if (!m) return;
    for (GraphicRaycaster* r : m->raycasters())
        if (r->isActiveAndEnabled()) r->Raycast(eventData.position, results);
    // An insertion sort: stable, and unlike std::stable_sort it needs no buffer (this runs every
    // frame for every pointer, over a handful of hits).
    for (size_t i = 1; i < results.size(); ++i)
        for (size_t j = i; j > 0 && Nearer(results[j], results[j - 1]); --j) std::swap(results[j], results[j - 1]);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    // A throwaway pointer is enough here, since the other overload reads nothing but its position.
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = GetPointerEventData(pointerId);
    return data && data->pointerEnter;
}

// The result is owned by this system: it dies when the pointer is dropped at the end of a Process
// call or when the system is disabled, so callers should not keep it.
const PointerEventData* EventSystem::GetPointerEventData(int pointerId) const {
    for (const auto& p : pointers_)
        if (p->pointerId == pointerId) return p.get();
    return nullptr;
}

// Each state sits behind its own unique_ptr, so the returned reference stays valid when the vector
// grows. The created flag tells the caller that there is no earlier position to measure a delta
// from.
PointerEventData& EventSystem::PointerData(int pointerId, bool& created) {
    for (auto& p : pointers_)
        if (p->pointerId == pointerId) {
            created = false;
            return *p;
        }
    created = true;
    pointers_.push_back(std::make_unique<PointerEventData>());
    pointers_.back()->pointerId = pointerId;
    return *pointers_.back();
}

void EventSystem::Process(const std::vector<PointerInput>& inputs) {
    processing_ = true;
    ProcessPointers(inputs);
    processing_ = false;
    // Does the clearing that OnDisable put off while processing_ was set.
    if (!isActiveAndEnabled()) pointers_.clear();
}

void EventSystem::ProcessPointers(const std::vector<PointerInput>& inputs) {
    for (auto& p : pointers_) p->seenThisFrame_ = false;
    for (const PointerInput& input : inputs) {
        // A handler of an earlier pointer may have disabled the system. Returning also skips the
        // release of vanished pointers, and Process then drops every state.
        if (!isActiveAndEnabled()) return;
        bool created = false;
        PointerEventData& data = PointerData(input.pointerId, created);
        data.seenThisFrame_ = true;
        data.delta = created ? Vector2(0) : input.position - data.position;
        data.position = input.position;
        ProcessPointer(data, input);
    }
    // A pointer that vanished without an up is released without a click and leaves.
    for (auto& p : pointers_) {
        if (p->seenThisFrame_) continue;
        if (p->pressed_) ProcessRelease(*p, nullptr, true);
        HandleEnterExit(*p, nullptr);
    }
    // Erasing waits until the exits have been sent, because handlers receive a reference to the
    // state.
    std::erase_if(pointers_, [](const auto& p) { return !p->seenThisFrame_; });
}

// Keeps only the nearest hit, or an empty result when there is none. The member hits_ is reused to
// save an allocation per pointer and frame, and is emptied so that it holds no references between
// calls.
void EventSystem::UpdateRaycast(PointerEventData& data) {
    RaycastAll(data, hits_);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    hits_.clear();
}

void EventSystem::ProcessPointer(PointerEventData& data, const PointerInput& input) {
    UpdateRaycast(data);
    GameObject* current = data.pointerCurrentRaycast.gameObject.get();
    switch (input.phase) {
        case PointerPhase::Hover:
            HandleEnterExit(data, current);
            break;
        case PointerPhase::Down:
            // A second down without an up ends the earlier press as canceled: it gets its up and
            // any end of drag, but no click or drop.
            if (data.pressed_) ProcessRelease(data, current, true);
            HandleEnterExit(data, current);
            ProcessPress(data, current);
            break;
        case PointerPhase::Held:
            HandleEnterExit(data, current);
            if (!data.pressed_) ProcessPress(data, current);  // a press this system missed
            ProcessDrag(data);
            break;
        case PointerPhase::Up:
        case PointerPhase::Canceled:
            // The last movement is handled before the release, so a flick with no held frame still
            // begins its drag: 12 pixels from the press gives 144 against 100 at the default
            // threshold.
            ProcessDrag(data);
            if (data.pressed_) ProcessRelease(data, current, input.phase == PointerPhase::Canceled);
            HandleEnterExit(data, input.keepsHover ? current : nullptr);
            break;
    }
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* old = data.pointerEnter.get();
    if (!newEnter || !old) {
        // Exits go by the hovered list rather than the hierarchy, so ancestors still get theirs
        // when the object the pointer was over is gone.
        for (auto& h : data.hovered)
            if (GameObject* go = h.get())
                ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        data.pointerEnter.Reset();
        if (!newEnter) return;
        old = nullptr;
    }
    if (old == newEnter) return;
    // Only objects below the common ancestor are told: moving between two siblings sends exit to
    // one and enter to the other, and nothing to their parent.
    GameObject* common = FindCommonRoot(old, newEnter);
    if (old) {
        for (Transform* t = old->transform(); t && t->gameObject() != common; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h == go; });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != common; t = t->parent()) {
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current) {
    data.pressed_ = true;
    data.eligibleForClick = true;
    data.delta = Vector2(0);
    data.dragging = false;
    // Reset ahead of the handlers, so one that changes it in OnInitializePotentialDrag does so for
    // this press alone.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles only clicks still has to become the pressed one, or its release could
    // not click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::unscaledTime();
    // Presses on one object at 1.0, 1.2 and 1.6 seconds count 1, 2 and 1. A press lost to a drag
    // leaves lastPress empty, so the next one starts again at 1.
    if (pressed && data.lastPress == pressed && now - data.clickTime < kDoubleClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = current;

    // Looked up apart from the press target, so a press can belong to a child while its drag
    // belongs to a parent.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!data.pressed_ || !drag) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. A move of (6, 8) gives 100, which is not below 10 *
        // 10, so the drag begins.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.IsPointerMoving()) return;
    // Dragging takes the press away from a different pressed object: it gets its up, no click.
    if (GameObject* press = data.pointerPress.get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    // Read again because the begin or up handlers may have destroyed the dragged object.
    if ((drag = data.pointerDrag.get()))
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current, bool canceled) {
    if (GameObject* press = data.pointerPress.get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the nearest click handler under the pointer now to be the pressed object, so
    // letting go elsewhere gives none. An object both pressed and dragged stays eligible, and
    // released over itself it gets a click instead of a drop.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    GameObject* press = data.pointerPress.get();
    if (!canceled && press && press == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    else if (!canceled && data.dragging && current)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.lastPress = data.pointerPress;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    // Comes after the drop, so that drop handlers still see dragging and pointerDrag set.
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag.Reset();
    data.pressed_ = false;
}

void EventSystem::Reflect(FieldTable<EventSystem>& t) { t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); }

}  // namespace eng
