#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/Vessel.h"

// A room 40 units wide (bounds at x -20 and 20, floor bottom at -4) with its ground line at y -1,
// seen by a 1920x1080 camera at 100 pixels a unit (half width 9.6), the per-scene singletons in
// place and the room's arrival done.
class InteractionTest : public ::testing::Test {
protected:
    static constexpr float kGroundY = -1;
    static constexpr float kBottomY = -4;

    eng::testing::Harness h;
    eng::Camera* cam = nullptr;
    eng::GameObject* room = nullptr;

    void SetUp() override {
        eng::GameObject* camGo = eng::GameObject::Create("Main Camera");
        camGo->tag = "MainCamera";
        cam = camGo->AddComponent<eng::Camera>();
        cam->orthographicSize = 5.4f;
        camGo->transform()->set_position({0, 0, -10});
        room = eng::GameObject::Create("FoodTest");
        Child("Left", {-20, 0, 0});
        Child("Right", {20, kBottomY, 0});
        eng::GameObject* ground = Child("GroundLine", {0, kGroundY, 0});
        ground->AddComponent<eng::EdgeCollider2D>()->set_points({{-20, 0}, {20, 0}});
        eng::GameObject* globals = eng::GameObject::Create("Globals");
        globals->SetActive(false);
        globals->AddComponent<MyGlobal>()->sceneObj = {eng::Ref<eng::GameObject>(room)};
        globals->AddComponent<TouchFrame>();
        globals->AddComponent<MoveCam>();
        globals->AddComponent<HitSth>();
        globals->AddComponent<MyGroundLine>();
        globals->SetActive(true);
        h.Step(6);  // the arrival: bounds, camera path, panning allowed
        camGo->transform()->set_position({0, 0, -10});
    }

    eng::GameObject* Child(const std::string& name, const eng::Vector3& pos, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, (parent ? parent : room)->transform());
        go->transform()->set_position(pos);
        return go;
    }

    // A draggable item with a touch box of the given size.
    Goods* Item(const std::string& name, const eng::Vector3& pos, std::vector<_MyTitleEnum> titles = {},
                eng::Vector2 size = {1, 1}, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, (parent ? parent : room)->transform());
        go->SetActive(false);
        go->transform()->set_position(pos);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({size.x, size.y, 1});
        Goods* g = go->AddComponent<Goods>();
        go->AddComponent<DragMoveCam>();
        g->canMove = true;
        g->hitTitles = std::move(titles);
        go->SetActive(true);
        return g;
    }

    // A receptor whose 2D collider is size wide and high, centred on pos.
    Vessel* Receptor(const std::string& name, const eng::Vector3& pos, eng::Vector2 size, _MyTitleEnum title,
                     int maxCount = -1, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = Child(name, pos, parent);
        go->AddComponent<eng::BoxCollider2D>()->set_size(size);
        Vessel* v = go->AddComponent<Vessel>();
        v->Mytitle = title;
        v->maxCount = maxCount;
        return v;
    }

    // Receptor children that outline its surface (world points).
    static void Points(Vessel* v, const std::vector<eng::Vector3>& points) {
        for (size_t i = 0; i < points.size(); ++i) {
            eng::GameObject* p = eng::GameObject::Create("P" + std::to_string(i), v->transform());
            p->transform()->set_position(points[i]);
            p->transform()->SetSiblingIndex(static_cast<int>(i));
        }
        v->pointCount = static_cast<int>(points.size());
    }

    static int HeldItems(const Vessel* v) {
        int n = 0;
        for (eng::Transform* c : v->transform()->children())
            if (c->gameObject()->GetComponent<Goods>()) ++n;
        return n;
    }

    // Finger down at a world point, held for a frame, moved to `to`, up; the frames stepped.
    void Carry(int finger, const eng::Vector3& from, const eng::Vector3& to) {
        h.PressWorld(finger, from);
        h.Step(2);
        h.MoveWorld(finger, to);
        h.Step(2);
        h.Release(finger);
        h.Step(1);
    }
};
