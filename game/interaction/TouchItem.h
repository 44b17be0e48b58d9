#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

class DragMoveCam;

// Base of everything in a room that reacts to a finger. Its 3D box collider is the touch target.
// The router (TouchFrame) decides which finger owns it and calls it; it never polls input itself.
class TouchItem : public eng::MonoBehaviour {
public:
    bool canTouch = true;
    int FingerID = -1;
    bool canMove = false;
    bool touchOn = false;
    bool ignoreUI = false;
    bool hitUI = false;
    eng::Event<> MyOnTouchDown;
    eng::Event<> MyOnTouchClick;
    eng::Event<> MyOnTouchUp;
    eng::Vector3 offset{0, 0, 0};
    eng::Vector3 startTouchPos_W{0, 0, 0};
    eng::Vector3 touchPos_W{0, 0, 0};
    eng::Vector2 touchPos{0, 0};

    // Follows the finger; runs every frame while held and draggable.
    virtual void DragMove();
    // A dragged item always sits at depth -6.
    virtual void SetPosition(const eng::Vector3& posW);
    // Every frame while held, after DragMove.
    virtual void OnTouchDrag() {}
    virtual void SetCanDrag(bool canDrag) { canTouch = canDrag; }

    eng::BoxCollider* this_Coll();
    // The edge-scroll component beside the item, or nullptr.
    DragMoveCam* GetDragMoveCam();

    static void Reflect(eng::FieldTable<TouchItem>& t);

private:
    eng::Ref<eng::BoxCollider> coll_;
    eng::Ref<DragMoveCam> dragMoveCam_;
    bool dragMoveCamLooked_ = false;
};
