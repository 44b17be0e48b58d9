#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"

// The spring's lever: a tap turns the waterfall off or on, and the lever swings to match.
class DD_SpringSwitch : public MyCollButton {
public:
    static constexpr float kTurnSeconds = 0.2f;

    eng::Ref<eng::GameObject> pubuObj;  // the waterfall
    eng::Ref<eng::Transform> ganTf;     // the lever
    float leftRotateZ = 0;              // the lever's angle while off
    bool isOpened = true;

    void Start() override;

    static void Reflect(eng::FieldTable<DD_SpringSwitch>& t);

private:
    void Toggle();

    float rightRotateZ = 0;  // the lever's angle while on: as the scene sets it
    eng::Tween rotateTween;
};
