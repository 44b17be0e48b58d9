#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/interaction/SceneProperty.h"
#include "tests/game/support/RoomPlay.h"

// A prop's local (or world) z angle in [-180, 180].
inline float Z(const eng::Transform* t, bool world = false) {
    return std::remainder(world ? t->eulerAngles().z : t->localEulerAngles().z, 360.0f);
}

// The shipped main scene switched to one of its rooms, with the kit's props as the room places
// them; touches go in at world points, with the camera first brought over the prop.
class KitRoomTest : public RoomPlay {
protected:
    eng::Transform* Prop(const std::string& path) {
        eng::Transform* t = room->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t;
    }

    template <class T>
    T* Get(const std::string& path) {
        eng::Transform* t = Prop(path);
        T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return c;
    }

    // Puts the camera so that world x is in view, within the room's camera path (outside it the
    // camera springs back under the finger, and a tap would move).
    void Look(float x) {
        eng::Transform* cam = SceneProperty::Instance()->MainCam()->transform();
        eng::Vector3 p = cam->position();
        p.x = std::clamp(x, Prop("CamPath/P0")->position().x, Prop("CamPath/P1")->position().x);
        cam->set_position(p);
        h.Step();
    }

    void TapAt(const eng::Vector3& world) {
        Look(world.x);
        h.TapWorld(world);
        h.Step(2);
    }
    void Tap(const std::string& path) { TapAt(Prop(path)->position()); }
};
