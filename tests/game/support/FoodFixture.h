/*
 * Sets up a small world in which tests can place foods and combine them without loading a scene.
 * SetUp prepares the food table, the global and the room, and Spawn then copies food templates
 * into that room. The pointers kept here belong to the harness's world and are valid only while it
 * lives.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodCompose.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/MyGlobal.h"

// A room with the shipped food table: a per-scene global that does not run its own arrival
// routine, a room root, and foods made from the shipped templates.
class FoodFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        eng::GameObject::Create("FoodTable")->AddComponent<FoodCompose>();
        global = eng::GameObject::Create("Global")->AddComponent<MyGlobal>();
        // Disabled before any frame is stepped; the lines below fill in by hand the active scene
        // and its room.
        global->set_enabled(false);
        room = eng::GameObject::Create("FoodTest");
        global->ActiveScene_Enum = SceneNameType::FoodTest;
        global->allSceneObj[SceneNameType::FoodTest].Reset(room);
    }

    // Returns null if the template is missing or has no T. The position is set after parenting, so
    // it is a world position under any parent.
    template <class T = Food>
    T* Spawn(const std::string& name, const eng::Vector3& at, eng::Transform* parent = nullptr) {
        const eng::GameObject* food = eng::Resources::Load<eng::GameObject>("Food/" + name);
        EXPECT_NE(food, nullptr) << name;
        if (!food) return nullptr;
        eng::GameObject* go = eng::Instantiate(food, parent ? parent : room->transform());
        go->transform()->set_position(at);
        return go->GetComponent<T>();
    }

    static FoodTitle* TitleOf(Goods* g) { return g->GetComponent<FoodTitle>(); }

    eng::testing::Harness h;
    MyGlobal* global = nullptr;
    eng::GameObject* room = nullptr;
};
