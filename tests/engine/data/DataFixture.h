/*
 * Shared ground for the data tests: component types that take fields from JSON in different ways,
 * and a fixture with a world that reads the data fixtures. Each type describes its fields in a
 * static Reflect, and the DataTest constructor registers it under the name that the JSON uses.
 * Tests then build a tree from a string or load a fixture file, and look at the components and at
 * the captured log.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"

namespace datatest {

// Happy = 5 leaves a gap after Calm, so the position of a name in the list is not its value.
ENG_ENUM(Mood, int, Calm, Happy = 5, Sad)

struct Title {
    std::string title;
    int maxCount = 0;
    static void Reflect(eng::FieldTable<Title>& t) {
        t.Field("title", &Title::title).Field("maxCount", &Title::maxCount);
    }
};

// A behaviour with a field of every kind the loader reads; it also records what Awake saw, so a
// test can tell whether fields and references were in place before the object woke.
class Probe : public eng::MonoBehaviour {
public:
    int count = 0;
    float speed = 0;
    std::string label;
    Mood mood = Mood::Calm;
    eng::Color tint{1, 1, 1, 1};
    eng::Vector3 offset{0, 0, 0};
    Title myTitle;
    eng::Ref<eng::GameObject> target;
    eng::Ref<Probe> peer;
    std::vector<eng::Ref<eng::GameObject>> points;

    int awakes = 0;
    // -1 means that Awake has not run yet; 0 would look the same as an Awake that saw the default
    // count.
    int countAtAwake = -1;
    bool targetAtAwake = false;
    void Awake() override {
        ++awakes;
        countAtAwake = count;
        targetAtAwake = static_cast<bool>(target);
    }

    // The three fields that Awake writes are not listed, so Instantiate does not copy them, and
    // awakes in a copy counts that copy's own calls.
    static void Reflect(eng::FieldTable<Probe>& t) {
        t.Field("count", &Probe::count)
            .Field("speed", &Probe::speed)
            .Field("label", &Probe::label)
            .Field("mood", &Probe::mood)
            .Field("tint", &Probe::tint)
            .Field("offset", &Probe::offset)
            .Field("myTitle", &Probe::myTitle)
            .Field("target", &Probe::target)
            .Field("peer", &Probe::peer)
            .Field("points", &Probe::points);
    }
};

// References behind accessors: the setter must see them bound.
class Holder : public eng::Behaviour {
public:
    const eng::Ref<eng::GameObject>& held() const { return held_; }
    // Stores a copy, so what the argument holds during the call is what stays in the object.
    void set_held(const eng::Ref<eng::GameObject>& g) { held_ = g; }
    const std::vector<eng::Ref<eng::GameObject>>& all() const { return all_; }
    void set_all(const std::vector<eng::Ref<eng::GameObject>>& v) { all_ = v; }
    static void Reflect(eng::FieldTable<Holder>& t) {
        // The getter lambdas have no declared return type and so return by value, although held()
        // and all() return references.
        t.Property<eng::Ref<eng::GameObject>>(
            "held", [](const Holder& h) { return h.held(); },
            [](Holder& h, const eng::Ref<eng::GameObject>& g) { h.set_held(g); });
        t.Property<std::vector<eng::Ref<eng::GameObject>>>(
            "all", [](const Holder& h) { return h.all(); },
            [](Holder& h, const std::vector<eng::Ref<eng::GameObject>>& v) { h.set_all(v); });
    }

private:
    eng::Ref<eng::GameObject> held_;
    std::vector<eng::Ref<eng::GameObject>> all_;
};

// A setter that refuses some values by throwing.
class Fussy : public eng::Behaviour {
public:
    int level = 0;
    static void Reflect(eng::FieldTable<Fussy>& t) {
        t.Property<int>(
            "level", [](const Fussy& f) { return f.level; },
            [](Fussy& f, const int& v) {
                // The throw comes before the assignment, so a refused value such as -1 leaves the
                // old level in place.
                if (v < 0) throw std::invalid_argument("negative level");
                f.level = v;
            });
    }
};

class Tally : public eng::Behaviour {
public:
    int value = 0;
    static void Reflect(eng::FieldTable<Tally>& t) { t.Field("value", &Tally::value); }
};

// A world whose assets are the data fixtures, with the test types registered and the log captured.
class DataTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the world already exists when the
    // types are registered.
    DataTest() {
        eng::ComponentRegistry::Instance().Register<Probe>("Probe");
        eng::ComponentRegistry::Instance().Register<Tally>("Tally");
        eng::ComponentRegistry::Instance().Register<Holder>("Holder");
        eng::ComponentRegistry::Instance().Register<Fussy>("Fussy");
        eng::Debug::SetOutputEnabled(false);
    }
    // This body runs before the members are destroyed, so output is back on while the world is
    // being torn down.
    ~DataTest() override { eng::Debug::SetOutputEnabled(true); }

    static eng::WorldSettings Settings() {
        eng::WorldSettings s;
        s.assetsDir = std::string(PLAYHOUSE_FIXTURES_DIR) + "/data";
        return s;
    }

    eng::GameObject* Prefab(const char* json) {
        // "mem.json" is the source name that error messages begin with; tests that look for an
        // error match on it.
        return eng::SceneLoader::BuildPrefab(eng::Json::parse(json), "mem.json", "Mem");
    }
    static eng::GameObject* Child(eng::GameObject* go, std::string_view path) {
        eng::Transform* t = go->transform()->Find(path);
        // A missing path gives null, which callers that chain straight on must rule out.
        return t ? t->gameObject() : nullptr;
    }
    template <class T>
    static std::vector<T*> All(eng::GameObject* go) {
        return go->GetComponents<T>();
    }

    // The order matters: log is built first and destroyed last, so it exists for the whole life of
    // the world, including its construction and teardown.
    eng::LogCapture log;
    eng::World world{Settings()};
};

}  // namespace datatest
