#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/dolls/Chair.h"

// The lab's octopus chair: a seat for one doll. While a doll sits, the octopus plays its seated
// animation and the chair sways from side to side; when the doll leaves, the sway stops where it
// is and the next doll takes it up from there.
class UL_OctChair : public Chair {
public:
    static constexpr float kSwayX = -0.6f;
    static constexpr float kSwaySeconds = 5;

    eng::Ref<eng::Armature> octUAC;
    eng::Tween chairMoveXTween;

    void Start() override;

    static void Reflect(eng::FieldTable<UL_OctChair>& t);

private:
    void Seated(bool on);
};
