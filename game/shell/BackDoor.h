#pragma once
#include "engine/core/Ref.h"
#include "game/shell/BackScene.h"
#include "game/framework/DoorType.h"
#include "game/interaction/MyCollButton.h"
#include "game/shell/SpriteDoor.h"

// A sprite door that leads back, tapped through the collider button on its object.
class BackDoor : public BackScene {
public:
    eng::Ref<MyCollButton> myCollButton;
    SceneNameType nowSceneName = SceneNameType::None;
    eng::Ref<DoorType> doorType;
    eng::Ref<eng::GameObject> openDoor;
    eng::Ref<eng::GameObject> closeDoor;
    bool startIsDoorOpen = false;

    void Start() override;

    static void Reflect(eng::FieldTable<BackDoor>& t);

private:
    void Tap();
    SpriteDoor pictures() const { return {openDoor, closeDoor}; }
};
