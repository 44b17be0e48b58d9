/*
 * Checks calls that are bound to an event in JSON: loading them, running them, copying them with
 * their object and writing them back. Each test builds a small "Door" prefab in memory whose Chime
 * lists calls in onTap. Invoke runs them, and the methods they reach append to the global list
 * rung, which shows the order and the object each call arrived at.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/data/DataEvent.h"
#include "engine/data/DataMethods.h"
#include "tests/engine/data/DataFixture.h"

namespace datatest {
namespace {

std::vector<std::string> rung;

// A prop that data can ring and hush, and a field that raises calls bound in data.
class Chime : public eng::Behaviour {
public:
    eng::DataEvent onTap;
    void Ring() { rung.push_back("ring " + gameObject()->name()); }
    void Hush() { rung.push_back("hush " + gameObject()->name()); }
    // Not given to DataMethod below, so data that names it must be turned down.
    void Secret() {}
    static void Reflect(eng::FieldTable<Chime>& t) {
        t.Field("onTap", &Chime::onTap);
        eng::DataMethod(t, "Ring", &Chime::Ring);
        eng::DataMethod(t, "Hush", &Chime::Hush);
    }
};

class DataEventTest : public DataTest {
protected:
    // The base constructor has already registered the other test types and set up the world; this
    // adds the one type that only these tests use.
    DataEventTest() {
        eng::ComponentRegistry::Instance().Register<Chime>("Chime");
        rung.clear();
    }
    static Chime* ChimeOf(eng::GameObject* go) { return go->GetComponent<Chime>(); }
};

TEST_F(DataEventTest, CallsRunInTheirOrderThenCodeListenersAndCopiesCallTheirOwnTargets) {
    // "@Bell" leads to a child and "@." to the object that holds the event.
    eng::GameObject* root = Prefab(R"({"name": "Door", "components": [
        {"type": "Chime", "onTap": [
            {"target": "@Bell", "component": "Chime", "method": "Ring"},
            {"target": "@.", "component": "Chime", "method": "Hush"}]}],
        "children": [{"name": "Bell", "components": [{"type": "Chime"}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
    ChimeOf(root)->onTap.Add([] { rung.push_back("code"); });
    ChimeOf(root)->onTap.Invoke();
    EXPECT_EQ(rung, (std::vector<std::string>{"ring Bell", "hush Door", "code"}));

    eng::GameObject* copy = eng::Instantiate(root);
    // The new names tell the copy's objects from the originals in the list, since Ring and Hush
    // read the name at the moment of the call.
    copy->set_name("Copy");
    copy->transform()->Find("Bell")->gameObject()->set_name("CopyBell");
    rung.clear();
    ChimeOf(copy)->onTap.Invoke();
    // "code" is absent: a listener added from code does not travel with the copy, the calls from
    // data do.
    EXPECT_EQ(rung, (std::vector<std::string>{"ring CopyBell", "hush Copy"})) << "the copy rings its own bell";

    eng::DestroyImmediate(copy->transform()->Find("CopyBell")->gameObject());
    rung.clear();
    ChimeOf(copy)->onTap.Invoke();
    EXPECT_EQ(rung, (std::vector<std::string>{"hush Copy"})) << "a call to a destroyed target is skipped";
}

TEST_F(DataEventTest, ABadCallIsReportedWithItsObjectAndFieldAndTheOthersStillRun) {
    // The faulty call, the place in the JSON where the error must be reported, and the text of the
    // message.
    struct Case {
        const char* call;
        const char* where;
        const char* message;
    };
    // A fault in the component or method is reported at the call as a whole, one in the target or
    // an extra key at that key. Tally is a registered type without a Ring, which gives another
    // message than the misspelt "Chmie". "@Plain" exists but carries no Chime, whereas "@Nowhere"
    // does not exist at all.
    const Case cases[] = {
        {R"({"target": "@Bell", "component": "Chmie", "method": "Ring"})", "/components/0/onTap/0",
         "on \"Door\": no component type \"Chmie\""},
        {R"({"target": "@Bell", "component": "Chime", "method": "Secret"})", "/components/0/onTap/0",
         "on \"Door\": Chime has no method \"Secret\" that data can call"},
        {R"({"target": "@Bell", "component": "Chime"})", "/components/0/onTap/0",
         "on \"Door\": a call needs a string \"method\""},
        {R"({"target": "@Bell", "component": "Tally", "method": "Ring"})", "/components/0/onTap/0",
         "on \"Door\": Tally has no method \"Ring\""},
        {R"({"target": "@Plain", "component": "Chime", "method": "Ring"})", "/components/0/onTap/0/target",
         "on \"Door\": the target \"@Plain\" has no Chime"},
        {R"({"target": "@Nowhere", "component": "Chime", "method": "Ring"})", "/components/0/onTap/0/target",
         "unresolved reference \"@Nowhere\""},
        {R"({"component": "Chime", "method": "Ring"})", "/components/0/onTap/0/target",
         "on \"Door\": a call needs a target \"@path\""},
        {R"({"target": "@Bell", "component": "Chime", "method": "Ring", "args": [1]})", "/components/0/onTap/0/args",
         "unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Without this a message from an earlier case could satisfy the check below.
        log.Clear();
        rung.clear();
        // Every case is followed by a sound Hush call on Bell, which shows that one bad entry does
        // not cost the others.
        const std::string json = std::string(R"({"name": "Door", "components": [{"type": "Chime", "onTap": [)") +
                                 c.call + R"(, {"target": "@Bell", "component": "Chime", "method": "Hush"}]}],
            "children": [{"name": "Bell", "components": [{"type": "Chime"}]}, {"name": "Plain"}]})";
        eng::GameObject* root = Prefab(json.c_str());
        ASSERT_NE(root, nullptr) << "the rest of the prop loads";
        EXPECT_TRUE(log.Contains(eng::LogType::Error, std::string("mem.json: ") + c.where + ": " + c.message))
            << (log.entries().empty() ? "" : log.entries().back().message);
        ChimeOf(root)->onTap.Invoke();
        // An unknown extra key is reported but does not drop its call, so Ring runs as well; after
        // every other fault only Hush is left. Comparing with a std::string makes this a test of
        // the text, not of two pointers.
        const std::vector<std::string> expected = c.message == std::string("unknown field")
                                                      ? std::vector<std::string>{"ring Bell", "hush Bell"}
                                                      : std::vector<std::string>{"hush Bell"};
        EXPECT_EQ(rung, expected);
        eng::DestroyImmediate(root);
    }
}

TEST_F(DataEventTest, CallsAreWrittenBackAsTheyWereAuthored) {
    eng::GameObject* root = Prefab(R"({"name": "Door", "components": [
        {"type": "Chime", "onTap": [{"target": "@Bell", "component": "Chime", "method": "Ring"}]}],
        "children": [{"name": "Bell", "components": [{"type": "Chime"}]}]})");
    ASSERT_NE(root, nullptr);
    // The writer asks this context for the path of a target. Returning the plain name is enough
    // here, because Bell is a direct child, and the "@" is put in front by the writer.
    struct Paths : eng::FieldWriteContext {
        std::optional<std::string> PathOf(const eng::GameObject& go) const override { return go.name(); }
    } paths;
    const eng::OrderedJson written = eng::FieldCodec<eng::DataEvent>::Write(ChimeOf(root)->onTap, paths);
    // The text is compared as a whole, so the order of the keys counts too.
    EXPECT_EQ(written.dump(), R"([{"target":"@Bell","component":"Chime","method":"Ring"}])");
}

}  // namespace
}  // namespace datatest
