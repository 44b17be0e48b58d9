/*
 * Turns the frame's pointer state into MonoBehaviour callbacks. Update picks the object under the
 * pointer once, deals with press, release or drag first and with hover changes last, and hands
 * each callback to Send, which walks the object's behaviours. The pressed and hovered objects are
 * remembered between frames as weak references. The tracker has to have built its frame before
 * Update reads it.
 */
#include "engine/input/ColliderPointerEvents.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/input/TouchTracker.h"

namespace eng {

ColliderPointerEvents::ColliderPointerEvents() {
    receivers_.reserve(8);
    found_.reserve(8);
}

void ColliderPointerEvents::Update(const TouchTracker& touches) {
    // Callbacks may destroy what the pointer is over, so it is held weakly too.
    const Ref<GameObject> over(touches.pointerPresent() ? picker_.Pick(touches.pointerPosition()) : nullptr);
    if (touches.primaryDown()) {
        pressed_ = over;
        if (over) Send(over.get(), &MonoBehaviour::OnMouseDown, "OnMouseDown");
    } else if (touches.primaryUp()) {
        // The press is forgotten before callbacks run; this copy serves both release callbacks and
        // reads as null for the second if the object is gone by then.
        const Ref<GameObject> target = pressed_;
        pressed_.Reset();
        if (target && target == over && !touches.primaryCanceled())
            Send(target.get(), &MonoBehaviour::OnMouseUpAsButton, "OnMouseUpAsButton");
        if (target) Send(target.get(), &MonoBehaviour::OnMouseUp, "OnMouseUp");
    } else if (touches.primaryHeld()) {
        if (GameObject* target = pressed_.get()) Send(target, &MonoBehaviour::OnMouseDrag, "OnMouseDrag");
    }
    // A destroyed hovered object reads as null here, so it gets no exit callback.
    if (hovered_.get() == over.get()) return;
    const Ref<GameObject> left = hovered_;
    hovered_ = over;
    if (left) Send(left.get(), &MonoBehaviour::OnMouseExit, "OnMouseExit");
    if (over) Send(over.get(), &MonoBehaviour::OnMouseEnter, "OnMouseEnter");
}

void ColliderPointerEvents::Send(GameObject* target, Callback callback, const char* name) {
    if (!target->activeInHierarchy()) return;
    // Callbacks may add, remove or destroy components and objects: walk a snapshot of weak handles.
    const Ref<GameObject> object(target);
    found_.clear();
    target->GetComponents(found_);
    receivers_.assign(found_.begin(), found_.end());
    for (const Ref<MonoBehaviour>& ref : receivers_) {
        MonoBehaviour* b = ref.get();
        if (!b || b->pendingDestroy()) continue;
        // Taken before the call, because the behaviour may no longer exist when the catch block
        // needs its name.
        const std::string_view type = b->typeName();
        try {
            (b->*callback)();
        } catch (const std::exception& e) {
            Debug::LogError(std::string(name) + " of " + std::string(type) + " on " +
                            (object ? object->name() : std::string("a destroyed object")) + " failed: " + e.what());
        }
    }
}

}  // namespace eng
