#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"

// The home screen's parents' gate as a grown-up sees it: the sum written on the card and the four
// numbered buttons in a row below it.
class ParentGateView {
public:
    explicit ParentGateView(eng::testing::Harness& h) : h_(h) {}

    static constexpr int kOptions = 4;

    bool Shown() const { return Panel()->activeInHierarchy(); }
    std::string Question() const { return TextAt("/Card/Question"); }
    std::string Answer() const { return TextAt("/Card/AnswerRow/Answer"); }
    std::string Label(int option) const { return TextAt("/Card/Options/Option" + std::to_string(option) + "/Label"); }

    // The sum the question asks for, read off its text "b + c = ".
    int Sum() const {
        int b = 0, c = 0;
        std::sscanf(Question().c_str(), "%d + %d", &b, &c);
        return b + c;
    }
    // The button showing the sum, or the first one that does not.
    std::optional<int> Option(bool right) const {
        for (int i = 0; i < kOptions; ++i)
            if ((Label(i) == std::to_string(Sum())) == right) return i;
        return std::nullopt;
    }
    static eng::Vector2 OptionAt(int option) { return {630.0f + 220.0f * static_cast<float>(option), 440.0f}; }
    static eng::Vector2 BackAt() { return {100, 980}; }

    void TapOption(int option) {
        h_.Tap(OptionAt(option));
        h_.Step();
    }
    // Answers as a grown-up would: taps the button showing the sum.
    void Pass() { TapOption(Option(true).value_or(0)); }

    // The gate panel, or an object under it ("/Card/Options"); the panel is hidden until asked for,
    // so it is reached from the holder that stays active.
    eng::GameObject* Panel(const std::string& under = "") const {
        eng::GameObject* holder = h_.Find("UICanvas/ParentGate");
        eng::Transform* t = holder ? holder->transform()->Find("ParentVerify" + under) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

private:
    std::string TextAt(const std::string& child) const {
        eng::GameObject* o = Panel(child);
        const eng::Text* t = o ? o->GetComponent<eng::Text>() : nullptr;
        return t ? t->text() : "<missing " + child + ">";
    }
    eng::testing::Harness& h_;
};

// The home screen as shipped, settled, with the links a passed gate opens recorded instead of opened.
class HomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Advance(2.5f);
    }
    const std::vector<std::string>& Opened() {
        return h.world().GetModule<eng::PlatformModule>()->openedUrls();
    }
    eng::testing::Harness h;
    ParentGateView gate{h};
};
