#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/interaction/Goods.h"

// An item a doll can hold: carried, it straightens up and raises the arm of a doll hand below it;
// landed in a hand, it takes a pose of its own.
class Toys : public Goods {
public:
    eng::Ref<eng::Transform> hand_Tf;
    float DragRotateZ = 0;  // read by kinds that tilt while carried
    eng::Vector3 rotate{0, 0, 0};      // local rotation in a hand; zero: the hand's pose
    eng::Vector3 movetotate{0, 0, 0};  // local position in a hand; zero: the hand's pose

    void OnTouchDrag() override;
    void MouseUp() override;
    virtual void ToHitVesselOnDrag();

    static void Reflect(eng::FieldTable<Toys>& t);
};
