#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"

// A screen (television, picture frame) whose picture changes on each tap, with an optional puff
// of smoke; an empty entry is a blank screen, on which the eye shows. It carries its collider in
// the data.
class SwitchScreen : public MyCollButton {
public:
    std::vector<eng::SpriteField> screenSprs;
    eng::Ref<eng::SpriteRenderer> screen_SR;
    eng::Ref<eng::GameObject> eye_Obj;
    int nowIndex = 0;
    bool smoke = false;
    eng::Vector3 Offset{0, 0, 0};

    void Start() override;
    void Switch();

    static void Reflect(eng::FieldTable<SwitchScreen>& t);

private:
    void Puff();
    void ShowNow();
};
