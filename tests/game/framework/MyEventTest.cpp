/*
 * Checks how singletons are found, created and initialised, how the event hub passes calls on to
 * its listeners, and which texts count as enumeration members. A singleton is resolved on the
 * first Instance call and then reused until its object is destroyed. Hub tests subscribe lambdas
 * that append to a shared list, so one comparison proves the arguments as well as the order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/framework/LToolStatesEnum.h"
#include "game/framework/LToolsEnum.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SceneNameType.h"

// Outside the unnamed namespace, so its object is named plainly.
class Counted : public MonoSingleton<Counted> {
public:
    // Counts the runs, so a test can tell a fresh resolution from a reused instance.
    void Init() override { ++inits; }
    int inits = 0;
};

namespace {

TEST(MonoSingleton, SwitchedOffObjectIsNotFoundAndInitRunsPerResolution) {
    eng::testing::Harness h;
    eng::GameObject* placed = eng::GameObject::Create("placed");
    Counted* off = placed->AddComponent<Counted>();
    // Switched off before the first lookup, which therefore passes over it and creates an object
    // of its own.
    placed->SetActive(false);

    Counted* made = Counted::Instance();
    EXPECT_NE(made, off);
    EXPECT_EQ(made->gameObject()->name(), "Singleton of Counted");
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "Instance----------->"));
    EXPECT_EQ(Counted::Instance(), made);
    // Instance has been called twice by now, but only the first call resolved anything.
    EXPECT_EQ(made->inits, 1);

    // Destroyed, it is resolved anew: the switched-on original is found and initialised.
    eng::Destroy(made->gameObject());
    placed->SetActive(true);
    // A frame runs between the destruction and the next lookup, so that lookup has to resolve
    // again.
    h.Step();
    EXPECT_EQ(Counted::Instance(), off);
    // Its first run: the earlier resolution skipped this component without initialising it.
    EXPECT_EQ(off->inits, 1);
}

TEST(MyEvent, ListenersRunInSubscriptionOrderAndARaiseWithNoneIsQuiet) {
    eng::testing::Harness h;
    MyEvent* hub = MyEvent::Instance();
    // These three are raised before anything is subscribed and must simply return.
    hub->_StartLoadingScene();
    hub->_LoadSceneDone(SceneNameType::Keting);
    hub->_UpdateShow_ToyCollInScene(LToolsEnum::Steak);

    std::vector<std::string> heard;
    hub->startLoadingScene.Add([&] { heard.push_back("start"); });
    hub->GetMyData.Add([&] { heard.push_back("data"); });
    // Two listeners on one event; "done1" has to come before "done2" in the result.
    hub->LoadSceneDone.Add([&](SceneNameType s) { heard.push_back("done1 " + eng::EnumName(s)); });
    hub->LoadSceneDone.Add([&](SceneNameType s) { heard.push_back("done2 " + eng::EnumName(s)); });
    hub->CloseLoading.Add([&](SceneNameType s) { heard.push_back("close " + eng::EnumName(s)); });
    hub->UpdateShow_ToyCollInScene.Add([&](LToolsEnum t) { heard.push_back("tool " + eng::EnumName(t)); });

    hub->_StartLoadingScene();
    hub->_GetMyData();
    hub->_LoadSceneDone(SceneNameType::Keting);
    hub->_CloseLoading(SceneNameType::Garden);
    hub->_UpdateShow_ToyCollInScene(LToolsEnum::HollyWater);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "data", "done1 Keting", "done2 Keting", "close Garden",
                                               "tool HollyWater"}));
}

TEST(MyEvent, HubSurvivesSceneLoads) {
    eng::testing::Harness h;
    MyEvent* hub = MyEvent::Instance();
    // The pointer taken before the load is compared with the one found after it, so a hub
    // recreated under the same name would not be accepted in its place.
    eng::World::Current().LoadScene("Elsewhere");
    h.Step();
    EXPECT_EQ(MyEvent::Instance(), hub);
}

TEST(GameEnums, MembersParseAndPrintByExactName) {
    EXPECT_EQ(eng::EnumCount<SceneNameType>(), 21);
    EXPECT_EQ(eng::EnumCount<LToolsEnum>(), 30);
    struct Case {
        const char* text;
        bool parses;
    };
    // Numbers, comma-separated lists and other letter case are all refused, although 3 is within
    // the range of the 21 members.
    for (const Case& c : {Case{"Keting", true}, Case{"Main_Start", true}, Case{"3", false}, Case{"Keting, Garden", false},
                          Case{"keting", false}, Case{"", false}}) {
        SceneNameType s{};
        EXPECT_EQ(eng::TryParseEnum(c.text, s), c.parses) << c.text;
    }
    EXPECT_EQ(eng::ParseEnum<SceneNameType>("Keting"), SceneNameType::Keting);
    EXPECT_EQ(static_cast<int>(SceneNameType::Keting), 15);
    EXPECT_EQ(eng::EnumName(SceneNameType::Main_Start), "Main_Start");
    EXPECT_EQ(static_cast<int>(LToolsEnum::HollyWater), 16);
    // 29 is the last of the 30 tools, since they count from 0.
    EXPECT_EQ(eng::EnumName(static_cast<LToolsEnum>(29)), "Steak");
    // Saved records store tool states as numbers, so a changed value would alter the meaning of
    // existing saves.
    EXPECT_EQ(static_cast<int>(LToolStatesEnum::WasUsed), 3);
}

}  // namespace
