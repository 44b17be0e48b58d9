#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/ColliderPicker.h"

namespace eng {

class TouchTracker;

// Sends the primary pointer's callbacks to collider objects once a frame: OnMouseDown to the
// object picked at the press; OnMouseDrag to it every later frame the pointer is held; at the
// release OnMouseUpAsButton (only when still over it) and OnMouseUp, wherever the pointer is;
// OnMouseEnter/OnMouseExit as the hovered object changes. Every MonoBehaviour of the object hears
// them, disabled ones too, as long as the object is active.
class ColliderPointerEvents {
public:
    ColliderPointerEvents();
    void Update(const TouchTracker& touches);

private:
    using Callback = void (MonoBehaviour::*)();
    void Send(GameObject* target, Callback callback, const char* name);

    ColliderPicker picker_;
    Ref<GameObject> pressed_;
    Ref<GameObject> hovered_;
    std::vector<Ref<MonoBehaviour>> receivers_;
    std::vector<MonoBehaviour*> found_;
};

}  // namespace eng
