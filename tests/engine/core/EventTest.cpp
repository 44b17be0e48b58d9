/*
 * Checks who is called when an event is raised while its listeners change. The first test adds
 * plain and owned listeners, lets one remove itself and add another during a raise, then destroys
 * an owner between two raises. Each listener writes to a shared list, so the order of calls can be
 * compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace eng;

TEST(EventTest, OrderSnapshotSelfRemovalAndDeadOwners) {
    World world;
    Event<int> evt;
    std::vector<std::string> seen;
    GameObject* owner = GameObject::Create("owner");
    // Declared ahead of Add because the listener captures it by reference. It gets its id before
    // the first Invoke.
    ListenerId self = 0;
    evt.Add([&](int v) { seen.push_back("a" + std::to_string(v)); });
    self = evt.Add([&](int v) {
        seen.push_back("b" + std::to_string(v));
        evt.Remove(self);  // removes itself while running
        evt.Add([&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    evt.Add(owner, [&](int v) { seen.push_back("owned" + std::to_string(v)); });
    evt.Invoke(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "owned1"})) << "added during a raise: not called";
    seen.clear();
    DestroyImmediate(owner);
    evt.Remove(12345);  // absent: nothing happens
    evt.Invoke(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a2", "late2"}));
    // The first listener and the late one remain. The one that removed itself and the dead owner's
    // no longer count.
    EXPECT_EQ(evt.count(), 2);
}

TEST(EventTest, RaiseWithNoListenersAndRemoveOwner) {
    World world;
    Event<> evt;
    evt.Invoke();
    GameObject* owner = GameObject::Create("o");
    int n = 0;
    evt.Add(owner, [&] { ++n; });
    evt.Add(owner, [&] { ++n; });
    // One call must drop both of the owner's listeners while the owner is still alive.
    evt.RemoveOwner(owner);
    evt.Invoke();
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(evt.empty());
}
