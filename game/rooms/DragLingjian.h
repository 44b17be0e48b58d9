#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class LingjianM;

// One part of the assembly game, dragged by the pointer on its own collider (the room's touch
// routing rests while the game is open). Dropped near its place it flies there and sits; dropped
// anywhere else it flies back into the hand.
class DragLingjian : public eng::MonoBehaviour {
public:
    static constexpr float kSitDistance = 1;
    static constexpr float kFly = 0.5f;
    static constexpr int kSittingOrder = 900;

    eng::Ref<LingjianM> lingjianM;
    // Euler degrees of the part when it sits.
    eng::Vector3 dragro{0, 0, 0};
    eng::Vector3 oldpos{0, 0, 0};

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    // Puts the part on its place at once (a part that starts in place).
    void End(const eng::Vector3& target);

    static void Reflect(eng::FieldTable<DragLingjian>& t);

private:
    LingjianM* Game();
    void FollowPointer();
    // Out of the hand's container into the hand's parent, drawn over the parts still loose.
    void Sit();

    eng::Tween fly_;
    eng::Tween turn_;
};
