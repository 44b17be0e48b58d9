#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/Vessel.h"
#include "game/kit/DragInDoor.h"
#include "game/shell/Back_Btn.h"
#include "game/interaction/DontDestory.h"

// The shipped main scene, switched to one of its rooms, and random play on it.
// Nothing is drawn: the checks read game state only, and drawing would take most of a long run.
class RoomPlay : public ::testing::Test {
protected:
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    eng::Transform* room = nullptr;

    // Loads the main scene and goes into the room; false (with a failure) when it is not shown.
    // beforeEntering runs once the game is up and before the room is first made (to set up the
    // save record the room reads, say).
    bool Enter(SceneNameType scene, const std::function<void()>& beforeEntering = {}) {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
        if (beforeEntering) beforeEntering();
        DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
        h.Advance(5);
        room = MyGlobal::Instance()->ActiveScene_Tf();
        EXPECT_TRUE(room && room->gameObject()->name() == eng::EnumName(scene)) << eng::EnumName(scene);
        return room && room->gameObject()->name() == eng::EnumName(scene);
    }

    // Keeps play in the room under test: the back button, the door back and the doors a doll is
    // carried through are shut.
    void ShutDoors() {
        for (Back_Btn* back : eng::FindObjectsOfType<Back_Btn>()) back->gameObject()->SetActive(false);
        if (eng::Transform* door = room->Find("BackDoor")) door->gameObject()->SetActive(false);
        for (DragInDoor* door : room->gameObject()->GetComponentsInChildren<DragInDoor>()) door->gameObject()->SetActive(false);
    }

    // Puts the camera's x there, as a pan would.
    void LookAt(float x) {
        eng::Transform* cam = eng::Camera::main()->transform();
        cam->set_position({x, cam->position().y, cam->position().z});
        h.Step(1);
    }

    // A finger down and up again at a world point, without moving.
    void Tap(const eng::Vector3& at) {
        h.PressWorld(0, at);
        h.Step(2);
        h.Release(0);
        h.Step(1);
    }

    // Every receptor counts exactly the items it holds: those below it that name it as theirs (a
    // hand or a seat keeps them under a holder child of its own).
    void ExpectCountsAgree() const {
        for (Vessel* v : room->gameObject()->GetComponentsInChildren<Vessel>()) {
            int held = 0;
            for (Goods* g : v->gameObject()->GetComponentsInChildren<Goods>(true))
                if (g->parentVessel == v) ++held;
            ASSERT_EQ(v->itemCount, held) << v->gameObject()->name() << " at t=" << eng::Time::time();
        }
    }

    // A finger takes what lies under `from` and brings it, in ten steps, so that the item rides over
    // `to`; the finger stays down.
    void Bring(const eng::Vector3& from, const eng::Vector3& to) {
        const eng::Vector3 finger = to - eng::Vector3(0, 0.2f, 0);
        h.PressWorld(0, from);
        h.Step(2);
        for (int i = 1; i <= 10; ++i) {
            h.MoveWorld(0, from + (finger - from) * (static_cast<float>(i) / 10));
            h.Step(1);
        }
    }

    // A finger carries what lies under `from` so that the item rides over `to`, and lets go there
    // after holding it for `hold` seconds.
    void Carry(const eng::Vector3& from, const eng::Vector3& to, float hold = 0) {
        Bring(from, to);
        h.Advance(hold);
        h.Release(0);
        h.Step(1);
    }

    // Random taps, drags and two- and three-finger touches anywhere on the screen for the given
    // game time; afterFrame runs after every frame and stops the play on a fatal failure. Aimed
    // play also starts half the touches on an item and ends half on a receptor in view, and taps
    // items without moving, so food is carried, combined, sliced and thrown away far more often.
    void RandomPlay(unsigned seed, float seconds, const std::function<void()>& afterFrame, bool aimed = false) {
        std::mt19937 rng(seed), aim(seed + 1);
        std::uniform_real_distribution<float> x(0, 1920), y(0, 1080), pause(0.05f, 1.0f);
        std::uniform_int_distribution<int> action(0, 9), frames(1, 12);
        std::bernoulli_distribution half(0.5);
        const float end = eng::Time::time() + seconds;
        auto step = [&](int n) {
            for (int i = 0; i < n && !HasFatalFailure(); ++i) {
                h.Step(1);
                afterFrame();
            }
        };
        auto point = [&](bool onItem) {
            const eng::Vector2 anywhere{x(rng), y(rng)};
            if (!aimed || !half(aim)) return anywhere;
            const std::vector<eng::Vector2> targets = InView(onItem);
            if (targets.empty()) return anywhere;
            return targets[std::uniform_int_distribution<size_t>(0, targets.size() - 1)(aim)];
        };
        while (eng::Time::time() < end && !HasFatalFailure()) {
            const int a = action(rng);
            if (aimed && a == 0) {
                h.Press(0, point(true));
                step(3);
                h.Release(0);
                step(static_cast<int>(pause(rng) * 60));
                continue;
            }
            if (aimed && a == 1) {
                // A long pan from the sky, so the whole room comes into view.
                const float from = x(rng), by = half(aim) ? 900.0f : -900.0f;
                h.Press(0, {from, 1060});
                for (int i = 1; i <= 10; ++i) {
                    h.Move(0, {from + by * static_cast<float>(i) / 10, 1060});
                    step(1);
                }
                h.Release(0);
                step(static_cast<int>(pause(rng) * 60));
                continue;
            }
            const int fingers = a < 5 ? 1 : (a < 8 ? 2 : 3);
            for (int f = 0; f < fingers; ++f) h.Press(f, point(true));
            step(frames(rng));
            for (int f = 0; f < fingers; ++f) h.Move(f, point(false));
            step(frames(rng));
            for (int f = fingers - 1; f >= 0; --f) h.Release(f);
            step(static_cast<int>(pause(rng) * 60));
        }
        step(180);
    }

private:
    // Screen points of the touchable items, or of the receptors, that are in view.
    std::vector<eng::Vector2> InView(bool items) const {
        std::vector<eng::Vector2> out;
        const eng::Camera* cam = eng::Camera::main();
        if (!cam) return out;
        auto add = [&](const eng::Transform* t) {
            const eng::Vector3 p = cam->WorldToScreenPoint(t->position());
            if (p.x >= 0 && p.x <= 1920 && p.y >= 0 && p.y <= 1080) out.emplace_back(p.x, p.y);
        };
        if (items) {
            for (const Goods* g : room->gameObject()->GetComponentsInChildren<Goods>())
                if (g->canTouch) add(g->transform());
        } else {
            for (const Vessel* v : room->gameObject()->GetComponentsInChildren<Vessel>()) {
                if (!v->enabled()) continue;
                // The trash is where things come back from: it is aimed at three times as often.
                const int weight = v->Mytitle == _MyTitleEnum::trash ? 3 : 1;
                for (int i = 0; i < weight; ++i) add(v->transform());
            }
        }
        return out;
    }
};
