#pragma once
#include <string>
#include <type_traits>

#include "game/magic/DG_WandStage.h"
#include "tests/game/support/RoomPlay.h"

// The object at `path` below a place, or its T; a failure when the path leads nowhere.
template <class T = eng::Transform>
T* PartOf(eng::Transform* place, const std::string& path) {
    eng::Transform* t = place->Find(path);
    EXPECT_NE(t, nullptr) << path;
    if constexpr (std::is_same_v<T, eng::Transform>) return t;
    else return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// A magic place of the shipped main scene, played by touch with the camera where a prop is.
class MagicPlace : public RoomPlay {
protected:
    // Play stays in the place: its doors are shut, and so is the wand stage's way into the designer.
    void Open(SceneNameType place) {
        ASSERT_TRUE(Enter(place));
        ShutDoors();
        for (DG_WandStage* stage : room->gameObject()->GetComponentsInChildren<DG_WandStage>()) stage->canClick = false;
    }

    using RoomPlay::Tap;
    void Tap(const eng::Transform* t) { Tap(t->position()); }

    template <class T = eng::Transform>
    T* Part(const std::string& path) {
        return PartOf<T>(room, path);
    }
};
