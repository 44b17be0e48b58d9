/*
 * Builds plain dolls, receptors and an emptied tray row in code inside the interaction test room,
 * and reads back what tests check: limb angles, sprite renderers and clips among the audio
 * players. Doll puts its limbs together with Part and gives the head an armature made by Faces.
 * Doll and Seat keep the object switched off while they add its components, so that nothing wakes
 * half built. The objects hang under the room made by the base fixture, so the helpers that make
 * them need SetUp to have run.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteLoaders.h"
#include "game/GameComponents.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/CharaMouthVessel.h"
#include "game/dolls/CharaTouVessel.h"
#include "game/dolls/Character.h"
#include "game/dolls/FitScroll.h"
#include "game/dolls/SetClothes.h"
#include "game/framework/AudioManager.h"
#include "tests/game/support/InteractionFixture.h"

// The interaction test room with dolls laid out as the scene data lays one out: arms with hands,
// legs, a body in outfit "xizhuang", a hit point, and a head whose armature has the five faces.
class DollRoomTest : public InteractionTest {
protected:
    // Registered before the room starts, so that the tray it loads is whole.
    void SetUp() override {
        RegisterGameComponents();
        InteractionTest::SetUp();
    }

    // Returns the new child's transform so that calls nest: Part(Part(root, "LArm"), "CLArm",
    // true) makes a limb and its sprite child in one expression.
    eng::Transform* Part(eng::Transform* parent, const std::string& name, bool sprite = false) {
        eng::GameObject* go = eng::GameObject::Create(name, parent);
        if (sprite) go->AddComponent<eng::SpriteRenderer>();
        return go->transform();
    }

    // Each call builds fresh data, so dolls do not share an armature description.
    static std::shared_ptr<eng::ArmatureData> Faces() {
        auto data = std::make_shared<eng::ArmatureData>();
        data->name = "face";
        data->bones.push_back({});
        data->bones.back().name = "root";
        for (const char* face : {"moren", "xiao", "chi", "shuijiao", "huazhuang"}) {
            eng::AnimationData a;
            a.name = face;
            a.duration = 1.5f;
            // One entry, to match the single root bone added above.
            a.boneTimelineOf = {-1};
            data->animations.push_back(a);
        }
        data->defaultAnimation = "moren";
        return data;
    }

    // A seat or bed receptor 2 x 1 wide, set up before it wakes.
    template <class T>
    T* Seat(const std::string& name, const eng::Vector3& pos) {
        eng::GameObject* go = Child(name, pos);
        go->SetActive(false);
        go->AddComponent<eng::BoxCollider2D>()->set_size({2, 1});
        T* seat = go->AddComponent<T>();
        go->SetActive(true);
        return seat;
    }

    // pos is a world position even when a parent is given; without a parent the doll stands
    // directly under the room.
    Character* Doll(const std::string& name, const eng::Vector3& pos, eng::Transform* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, parent ? parent : room->transform());
        go->SetActive(false);
        go->transform()->set_position(pos);
        go->AddComponent<eng::SpriteRenderer>();
        go->AddComponent<eng::BoxCollider>()->set_size({1, 2, 1});
        go->AddComponent<SetClothes>();
        eng::Transform* root = go->transform();
        eng::Transform* body = Part(root, "Body");
        // Of the doll's sprite children this one alone gets a picture; the others start with an
        // empty renderer.
        Part(body, "CBody", true)->gameObject()->GetComponent<eng::SpriteRenderer>()->set_sprite(
            eng::LoadSprite("yifu/clothes/xizhuang_CBody"));
        Part(body, "HitBodyPoint");
        Part(body, "Cape", true);
        // Each limb holds a child named with a C in front, such as LArm/CLArm: the limb is what
        // turns, the child is what is drawn.
        for (std::string limb : {"LArm", "RArm", "LLeg", "RLeg"}) Part(Part(root, limb), "C" + limb, true);
        const float side[] = {-1, 1};
        // The left arm goes to x = -1 and the right to x = 1, so in the doll's own space the left
        // hit point ends up at (-1, -0.3).
        for (int i = 0; i < 2; ++i) {
            eng::Transform* arm = root->Find(i == 0 ? "LArm" : "RArm");
            arm->set_localPosition({side[i], 0, 0});
            Part(arm, "HitArmPoint")->set_localPosition({0, -0.3f, 0});
        }
        eng::Transform* mouth = Part(root, "Mouth");
        mouth->set_localPosition({0, 0.8f, 0});
        mouth->gameObject()->AddComponent<CharaMouthVessel>();
        eng::Transform* head = Part(root, "Head");
        head->set_localPosition({0, 1, 0});
        Part(head, "Face")->gameObject()->AddComponent<eng::Armature>()->set_armatureData(Faces());
        Part(head, "HitTouPoint")->set_localPosition({0, 0.4f, 0});
        Part(head, "GlassesPos");
        head->gameObject()->AddComponent<CharaTouVessel>();
        // Added after all the parts, and woken only by the SetActive below, so that any part it
        // looks for on waking already exists.
        Character* doll = go->AddComponent<Character>();
        doll->canMove = true;
        go->SetActive(true);
        return doll;
    }

    // The shipped tray, which the room's start puts under the camera, with its row emptied so that
    // a test sets out the dolls it needs.
    FitScroll* Tray() {
        // A missing tray is recorded as a failure and gives null, so a caller must check the
        // result.
        BanShi* tray = eng::FindObjectOfType<BanShi>();
        if (!tray) {
            ADD_FAILURE() << "no doll tray was loaded";
            return nullptr;
        }
        // The loop below ends because DestroyImmediate takes the child off the row at once; a
        // destroy put off to the end of the frame would leave childCount unchanged.
        FitScroll* row = tray->fitScroll();
        while (row->transform()->childCount() > 0) eng::DestroyImmediate(row->transform()->GetChild(0)->gameObject());
        // Fitted once the row is empty, so that its size no longer counts the removed dolls.
        row->Fit();
        return row;
    }

    // Goes by the clip name the players hold, skipping empty slots; it does not ask whether sound
    // is still running.
    static bool Playing(const char* clip) {
        const auto& players = AudioManager::Instance()->SourceItems;
        return std::any_of(players.begin(), players.end(), [clip](const auto& p) { return p && p->audioname == clip; });
    }
    // Brings the angle into -180 to 180, so that a limb at 345 degrees reads as -15 and can be
    // compared with signed values.
    static float Angle(Character* doll, const char* limb) {
        return std::remainder(doll->transform()->Find(limb)->localEulerAngles().z, 360.0f);
    }
    static eng::SpriteRenderer* Sprite(Character* doll, const char* path) {
        return doll->transform()->Find(path)->gameObject()->GetComponent<eng::SpriteRenderer>();
    }
};
