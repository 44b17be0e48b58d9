#pragma once
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/TouchItem.h"

// A cart the child drags along a rail between two end points; its wheels turn with the finger.
// The rail's left end is the lower bound of the cart's x (and, for area and line2, of its y).
class KuangChe : public TouchItem {
public:
    // line: on the straight line through both ends, x between them; area: anywhere in the
    // rectangle the ends span; line2: on the line, y between the ends, x from the line.
    ENG_NESTED_ENUM(MoveType, int, line, area, line2)

    eng::Ref<eng::Transform> left_Tf;
    eng::Ref<eng::Transform> right_Tf;
    // Wheel turn in degrees per world unit the finger moves in x.
    float wheelRotate = 0;
    // Keep the z the drag step gives; otherwise the depth follows y.
    bool freezeZ = false;
    MoveType moveType = MoveType::line;
    SoundType moveSound = SoundType::none;

    KuangChe();

    void Start() override;
    // The drag step: the cart is put where the finger takes it and then held to the rail (before
    // the camera's edge scroll reads where it is).
    void SetPosition(const eng::Vector3& posW) override;
    // Called at the start of every drag step.
    virtual void OnKuangCheMove() {}

    // The point of the rail nearest in the move type's sense: x (or y for line2) clamped between
    // the ends and the other coordinate from the line (or clamped too, for area).
    eng::Vector2 OnRail(const eng::Vector2& p) const;

    static void Reflect(eng::FieldTable<KuangChe>& t);

private:
    void TouchDown();
    void TouchUp();
    void TurnWheels(float cartX);

    eng::Ref<eng::Transform> lWheel;
    eng::Ref<eng::Transform> rWheel;
    eng::Vector3 lastPos{0, 0, 0};
    AudioSourceItemHandle sourceItem;
};
