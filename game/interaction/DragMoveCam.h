#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class TouchItem;

// Scrolls the camera while its item is dragged into the outer eighth of the screen.
class DragMoveCam : public eng::MonoBehaviour {
public:
    bool canMove = false;
    eng::Ref<TouchItem> touchItem;
    eng::Ref<eng::Transform> moveCam;

    // Every frame while the item is held, right after it followed the finger.
    void MouseDrag();

    void Awake() override;

    static void Reflect(eng::FieldTable<DragMoveCam>&) {}
};
