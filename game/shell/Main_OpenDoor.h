#pragma once
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"
#include "game/framework/DoorType.h"
#include "game/interaction/MyCollButton.h"
#include "game/shell/SpriteDoor.h"

// A sprite door into another scene. Its set-up replaces the button's, so it needs a collider of
// its own to be tappable.
class Main_OpenDoor : public MyCollButton {
public:
    SceneNameType nowSceneName = SceneNameType::None;
    eng::Ref<DoorType> doorType;
    eng::Ref<eng::GameObject> openDoor;
    eng::Ref<eng::GameObject> closeDoor;
    bool startIsDoorOpen = false;
    SoundType openDoor_Sound = SoundType::none;

    void Start() override;
    virtual void DoorClick();

    static void Reflect(eng::FieldTable<Main_OpenDoor>& t);

private:
    SpriteDoor pictures() const { return {openDoor, closeDoor}; }
};
