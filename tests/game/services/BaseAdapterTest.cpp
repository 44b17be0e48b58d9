/*
 * Checks how a list adapter turns successive lists into views under the reload types Clear, Add,
 * Remove and Modify. SetUp builds the adapter with a template, a binding callback and a routine
 * host; the tests then hand lists to Init. The callback leaves two traces: a line in `bound` for
 * the binding, and the entry's name in the view's tag, which Shown reads back in child order.
 * Taken together they tell a view that was bound again from one that merely stayed or moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/services/BaseAdapter.h"

using BaseAdapt::AdapterReloadType;
using BaseAdapt::Item;

namespace {

struct Entry : BaseAdapt::DataItem {
    explicit Entry(std::string n) : name(std::move(n)) {}
    std::string name;
};

// An adapter binding named entries to views that carry the entry's name.
class BaseAdapterTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        eng::GameObject* holder = eng::GameObject::Create("List");
        adapter = holder->AddComponent<BaseAdapt::BaseAdapter>();
        adapter->adaptView.Reset(eng::GameObject::Create("Template"));
        // The cast holds because the lists here contain Entry objects only. A record such as "R@1"
        // means that R was bound at position 1.
        adapter->callback = [this](eng::GameObject* view, const Item& item, int position) {
            bound.push_back(static_cast<const Entry&>(*item).name + "@" + std::to_string(position));
            view->tag = static_cast<const Entry&>(*item).name;
        };
        adapter->CreateInstanceFinishHandle = [this] { ++finished; };
        BaseAdapt::BaseAdapter::RoutineFactory.Reset(adapter);
    }
    // The host is static and would outlast the fixture, so it is cleared before the harness, and
    // the adapter in its world, goes.
    void TearDown() override { BaseAdapt::BaseAdapter::RoutineFactory.Reset(); }

    static std::vector<Item> Entries(std::initializer_list<Item> items) { return items; }
    // Makes new objects on each call: two Many(25) lists carry the same names but share no entry.
    static std::vector<Item> Many(int count) {
        std::vector<Item> items;
        for (int i = 0; i < count; ++i) items.push_back(std::make_shared<Entry>("e" + std::to_string(i)));
        return items;
    }
    // The views under the list, in order: the entry each shows, by name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int i = 0; i < adapter->transform()->childCount(); ++i) shown.push_back(adapter->transform()->GetChild(i)->gameObject()->tag);
        return shown;
    }
    int Views() const { return adapter->transform()->childCount(); }

    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    BaseAdapt::BaseAdapter* adapter = nullptr;
    std::vector<std::string> bound;
    int finished = 0;
    // Lists built from these reuse the same objects, so an entry kept from one list to the next is
    // the identical pointer, not just an equal name.
    Item P = std::make_shared<Entry>("P"), Q = std::make_shared<Entry>("Q"), R = std::make_shared<Entry>("R"),
         S = std::make_shared<Entry>("S");
};

}  // namespace

// Views a few a frame: nine in the first frame, then `rate` a frame; the finish call comes at the
// end of the frame of the last view.
TEST_F(BaseAdapterTest, AClearBuildSpreadsItsViewsOverFramesOrMakesThemAtOnce) {
    adapter->type = BaseAdapt::CreateType::Constantly;
    adapter->Init(Many(25), AdapterReloadType::Clear);
    EXPECT_EQ(Views(), 9);
    // With 25 entries, 9 views came in the Init call; this step adds 10 for 19, and the next adds
    // the last 6 and makes the finish call.
    h.Step();
    EXPECT_EQ(Views(), 19);
    EXPECT_EQ(finished, 0);
    h.Step();
    EXPECT_EQ(Views(), 25);
    EXPECT_EQ(finished, 1);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(adapter->transform()->GetChild(i)->gameObject()->name(), "item_" + std::to_string(i));

    adapter->type = BaseAdapt::CreateType::Immediately;
    adapter->Init(Many(25), AdapterReloadType::Clear);
    EXPECT_EQ(Views(), 25) << "the old views are gone at once and the new ones made in the call";
    EXPECT_EQ(adapter->viewList.size(), 25u);
}

TEST_F(BaseAdapterTest, AddRemoveAndModifyTouchOnlyWhatChanged) {
    adapter->Init(Entries({P, Q}), AdapterReloadType::Clear);
    bound.clear();
    // [P, Q] becomes [P, R, Q]: Q's view moves from position 1 to 2 without being bound again.
    adapter->Init(Entries({P, R, Q}), AdapterReloadType::Add);
    EXPECT_EQ(bound, (std::vector<std::string>{"R@1"}));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"P", "R", "Q"}));

    adapter->Init(Entries({P}), AdapterReloadType::Remove);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"P"}));
    EXPECT_EQ(adapter->viewList.size(), 1u);

    adapter->Init(Entries({P, Q}), AdapterReloadType::Add);
    eng::GameObject* second = adapter->viewList[1].get();
    // Adding Q back has just bound it, so the record is emptied to leave only what Modify binds.
    bound.clear();
    adapter->Init(Entries({P, S}), AdapterReloadType::Modify);
    EXPECT_EQ(bound, (std::vector<std::string>{"S@1"}));
    EXPECT_EQ(adapter->viewList[1].get(), second) << "a modified entry is bound to the view it had";
    EXPECT_EQ(Views(), 2);
}

TEST_F(BaseAdapterTest, WithoutACallbackOrTemplateNothingChanges) {
    adapter->Init(Entries({P}), AdapterReloadType::Clear);
    adapter->adaptView.Reset();
    // Without a template the new list is not even recorded: lastDataList stays [P], unlike the
    // case of a missing routine host.
    adapter->Init(Entries({Q, R}), AdapterReloadType::Clear);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"P"}));
    ASSERT_EQ(adapter->lastDataList.size(), 1u);
    EXPECT_EQ(adapter->lastDataList[0], P);
}

// Without a routine host a list is only recorded: the next Add compares with it.
TEST_F(BaseAdapterTest, WithoutARoutineHostListsAreRecordedButNoViewsMade) {
    BaseAdapt::BaseAdapter::RoutineFactory.Reset();
    adapter->Init(Entries({P, Q}), AdapterReloadType::Clear);
    EXPECT_EQ(Views(), 0);
    BaseAdapt::BaseAdapter::RoutineFactory.Reset(adapter);
    // Compared with the recorded [P, Q], only R at position 2 is new, so P and Q are not bound
    // although they never got views.
    adapter->Init(Entries({P, Q, R}), AdapterReloadType::Add);
    EXPECT_EQ(bound, (std::vector<std::string>{"R@2"}));
}
