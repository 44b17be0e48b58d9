/*
 * Finds the door and its collider button at start, then lets SpriteDoor handle taps and scene
 * arrivals, going back only when a tap is answered with true.
 */
#include "game/shell/BackDoor.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"

void BackDoor::Reflect(eng::FieldTable<BackDoor>& t) {
    t.Inherit<BackScene>().Field("openDoor", &BackDoor::openDoor).Field("closeDoor", &BackDoor::closeDoor);
}

void BackDoor::Start() {
    doorType.Reset(GetComponent<DoorType>());
    myCollButton.Reset(GetComponent<MyCollButton>());
    // Returning here leaves both events unsubscribed, so an incomplete door ignores taps.
    if (!doorType || !myCollButton) {
        eng::Debug::LogError("BackDoor " + gameObject()->name() + " needs a DoorType and a MyCollButton");
        return;
    }
    startIsDoorOpen = doorType->isDoorOpen;
    // Remembers the scene active at start, which each later arrival is given alongside the loaded
    // one.
    nowSceneName = MyGlobal::Instance()->ActiveScene_Enum;
    myCollButton->OnPressClick.Add(this, [this] { Tap(); });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) {
        if (doorType) pictures().Arrive(*doorType, scene, nowSceneName);
    });
}

void BackDoor::Tap() {
    if (doorType && pictures().Tap(*doorType, SoundType::none)) GoBack();
}
