#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"

class EH_HoleDoor;

// One gem of the elves' hole door: pressed in turn it stays pressed in and lights up; the door
// decides whether a press was in turn.
class EH_DoorGemItem : public MyCollButton {
public:
    static constexpr float kPressedScale = 0.8f;

    eng::Ref<EH_HoleDoor> holeDoor;
    int gemIndex = 0;
    // The gem's light, its descendant "effect".
    eng::Ref<eng::GameObject> effectObj;
    // False while the gem stands pressed in turn.
    bool gemCanClick = true;

    void Start() override;
    void RightAnim();
    void WrongAnim();
    void SetCanClickGem(bool canClick) { gemCanClick = canClick; }

    static void Reflect(eng::FieldTable<EH_DoorGemItem>& t);
};
