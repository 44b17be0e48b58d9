#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Preferences.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolItem.h"
#include "game/kit/LToolStates.h"
#include "game/kit/LToolsBar.h"

// The shipped main scene with its tool bar, switched to one of the magic places.
class QuestPlay : public ::testing::Test {
protected:
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    eng::Transform* room = nullptr;

    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(1);
    }

    // Items already carried or used before the visit, as a saved game would have them.
    void Saved(LToolsEnum tool, LToolStatesEnum state) {
        SaveReadInfo::Instance()->DataInfo().LToolItemInfos[tool] = state;
        SaveReadInfo::Instance()->CreateJson();
    }

    void Enter(SceneNameType scene) {
        DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
        h.Advance(5);
        room = MyGlobal::Instance()->ActiveScene_Tf();
        ASSERT_TRUE(room && room->gameObject()->name() == eng::EnumName(scene)) << eng::EnumName(scene);
    }

    LToolsBar* bar() { return LToolsBar::Instance(); }

    LToolItem* SlotOf(LToolsEnum tool) {
        for (const auto& slot : bar()->toolsInLBar)
            if (slot && slot->toolsEnum == tool) return slot.get();
        return nullptr;
    }

    // The screen point of a UI element (the overlay canvas's world is the screen).
    static eng::Vector2 ScreenOf(const eng::Component* c) { return eng::Vector2(c->transform()->position()); }

    void OpenBar() {
        bar()->OpenCloseBan(true, 0);
        h.Step(2);
    }

    // A finger presses the slot and moves by `by` in `steps` even frames; it stays down. Returns
    // where it pressed.
    eng::Vector2 PressAndMove(const LToolItem* slot, const eng::Vector2& by, int steps = 1) {
        const eng::Vector2 press = ScreenOf(slot);
        h.Press(0, press);
        h.Step(2);
        for (int i = 1; i <= steps; ++i) {
            h.Move(0, press + by * (static_cast<float>(i) / static_cast<float>(steps)));
            h.Step(1);
        }
        h.Step(1);
        return press;
    }

    std::string StoredRecord() const { return eng::Preferences::GetString(SaveReadInfo::kDataKey); }
};
