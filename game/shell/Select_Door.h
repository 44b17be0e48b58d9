#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"
#include "game/framework/SceneNameType.h"

// A door drawn on the house view: a collider button that enters its room, with an outline
// while the pointer is over it.
class Select_Door : public MyCollButton {
public:
    SceneNameType nextSceneName = SceneNameType::None;
    eng::Ref<eng::GameObject> Miaobian;

    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void MouseClick();

    static void Reflect(eng::FieldTable<Select_Door>& t);
};
