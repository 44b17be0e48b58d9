/*
 * Builds object trees from inline JSON and checks what comes out: transforms, component fields,
 * references, error messages and copies. Prefab returns the root of a template, which lives in the
 * world's template scene and stays asleep; eng::Instantiate makes copies, which wake if they are
 * active. A reference such as "@B/Deep" is a path below the root, resolved once the whole tree
 * stands. A bad piece is logged with its JSON path and left out, or under StrictLoading makes
 * Prefab return null.
 */
#include "engine/core/RectTransform.h"
#include "tests/engine/data/DataFixture.h"

namespace datatest {
namespace {

using eng::GameObject;
using eng::SceneLoader;

TEST_F(DataTest, BuildsObjectsTransformsAndEveryKindOfField) {
    // An unknown key or bad value would make root null, so reaching the checks means the whole
    // text was accepted.
    eng::StrictLoading strict;
    GameObject* root = Prefab(R"json({
      "name": "Root", "layer": 4, "tag": "Toy",
      "transform": { "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 3] },
      "components": [
        { "type": "Probe", "count": 7, "speed": 1.5, "label": "中文", "mood": "Happy",
          "tint": [0.5, 0.25, 1], "offset": [1, 2], "myTitle": { "title": "chair", "maxCount": 2 } },
        { "type": "Tally", "value": 4, "enabled": false } ],
      "children": [
        { "name": "A", "active": false },
        { "name": "Ui", "rectTransform": { "sizeDelta": [200, 100] }, "children": [
          { "name": "Panel", "rectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -10],
                                                "pivot": [0, 1], "anchoredPosition": [5, 6], "scale": 0.5 } } ] } ]
    })json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_EQ(root->name(), "Root");
    EXPECT_EQ(root->layer, 4);
    EXPECT_EQ(root->tag, "Toy");
    EXPECT_EQ(root->scene(), world.templateScene());
    eng::Transform* t = root->transform();
    EXPECT_EQ(t->localPosition(), eng::Vector3(1, 2, 3));
    EXPECT_NEAR(t->localEulerAngles().z, 90, 1e-3);
    // Two numbers were given, so z takes the default 1; offset below likewise gets z 0.
    EXPECT_EQ(t->localScale(), eng::Vector3(2, 3, 1));

    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "中文");
    EXPECT_EQ(p->mood, Mood::Happy);
    EXPECT_EQ(p->tint, eng::Color(0.5f, 0.25f, 1, 1));
    EXPECT_EQ(p->offset, eng::Vector3(1, 2, 0));
    EXPECT_EQ(p->myTitle.title, "chair");
    EXPECT_EQ(p->myTitle.maxCount, 2);
    EXPECT_FALSE(root->GetComponent<Tally>()->enabled());

    EXPECT_FALSE(Child(root, "A")->activeSelf());
    auto* panel = Child(root, "Ui/Panel")->rectTransform();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->pivot(), eng::Vector2(0, 1));
    EXPECT_EQ(panel->anchoredPosition(), eng::Vector2(5, 6));
    // The anchors stretch the panel over its 200 by 100 parent and sizeDelta is added to that: 200
    // - 20 = 180 and 100 - 10 = 90.
    EXPECT_EQ(panel->rect().size(), eng::Vector2(180, 90));
    // A single number applies to all three axes.
    EXPECT_EQ(panel->localScale(), eng::Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(DataTest, TemplatesNeverWakeAndCopiesWakeWithTheirDataInPlace) {
    // The component names "@Later" before that child appears in the text, so the reference can be
    // resolved only after the children exist.
    GameObject* root = Prefab(R"json({ "components": [ { "type": "Probe", "count": 3, "target": "@Later" } ],
                                       "children": [ { "name": "Later" } ] })json");
    auto* p = root->GetComponent<Probe>();
    EXPECT_EQ(p->awakes, 0);
    EXPECT_EQ(root->name(), "Mem");

    GameObject* copy = eng::Instantiate(root);
    auto* c = copy->GetComponent<Probe>();
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(c->countAtAwake, 3);
    EXPECT_TRUE(c->targetAtAwake);
    EXPECT_EQ(p->awakes, 0);
}

// Each bad piece is named by file and JSON path; a lenient load goes on without it, a strict one
// builds nothing.
TEST_F(DataTest, ErrorsNameTheFileAndJsonPath) {
    struct Case {
        const char* json;
        const char* where;
        const char* message;
    };
    // Each row holds one fault, since the test wants exactly one log entry. Numbers are checked
    // before they are narrowed: layer 4294967301 is 2^32 + 5 and would pass as layer 5 if cut to
    // 32 bits. An override without an index means the first component of its type, hence "no Probe
    // number 0".
    const Case cases[] = {
        {R"({"components": [{"type": "Nope"}]})", "/components/0/type", "unknown component type \"Nope\""},
        {R"({"components": [{"count": 1}]})", "/components/0", "a component is an object with a \"type\""},
        {R"({"components": [{"type": "Probe", "nope": 1}]})", "/components/0/nope", "unknown field of Probe"},
        {R"({"components": [{"type": "Probe", "count": "x"}]})", "/components/0/count", "expected a number"},
        {R"({"components": [{"type": "Probe", "count": 1.5}]})", "/components/0/count", "expected a whole number"},
        {R"({"components": [{"type": "Probe", "mood": "happy"}]})", "/components/0/mood",
         "expected a member name of Mood"},
        {R"({"components": [{"type": "Probe", "myTitle": {"titel": "x"}}]})", "/components/0/myTitle/titel",
         "unknown field"},
        {R"({"components": [{"type": "Probe", "target": "@Missing"}]})", "/components/0/target",
         "unresolved reference \"@Missing\""},
        {R"({"components": [{"type": "Probe", "target": "Child"}]})", "/components/0/target",
         "a reference must start with @"},
        {R"({"components": [{"type": "Probe", "points": ["@Child", 3]}], "children": [{"name": "Child"}]})",
         "/components/0/points/1", "expected a reference"},
        {R"({"components": [{"type": "Probe", "peer": "@Child"}], "children": [{"name": "Child"}]})",
         "/components/0/peer", "the referenced object has no matching component"},
        {R"({"children": [{"prefab": "Test/Nothing"}]})", "/children/0/prefab", "missing prefab \"Test/Nothing\""},
        {R"({"components": [{"type": "Fussy", "level": -1}]})", "/components/0/level",
         "setting it failed: negative level"},
        {R"({"nmae": "x"})", "/nmae", "unknown key"},
        {R"({"children": [{"name": "C", "overrides": []}]})", "/children/0/overrides", "unknown key"},
        {R"({"layer": 40})", "/layer", "a layer is 0 to 31"},
        {R"({"active": 1})", "/active", "expected true or false"},
        {R"({"transform": {"position": [1]}})", "/transform/position", "expected a list of 2 to 3 numbers"},
        {R"({"transform": {"skew": 1}})", "/transform/skew", "unknown key"},
        {R"({"transform": {"scale": 1e300}})", "/transform/scale", "out of range for a float"},
        {R"({"layer": 4294967301})", "/layer", "out of range"},
        {R"({"children": [{"prefab": "Test/Toy", "overrides": [{"path": "Nope", "active": false}]}]})",
         "/children/0/overrides/0/path", "no object \"Nope\" in the prefab"},
        {R"({"children": [{"prefab": "Test/Toy", "overrides": [{"path": "Hat", "type": "Probe", "count": 1}]}]})",
         "/children/0/overrides/0/type", "\"Hat\" has no Probe number 0"},
        {R"({"children": [{"prefab": "Test/Toy", "overrides": [{"path": ".", "type": "Tally", "index": 2}]}]})",
         "/children/0/overrides/0/type", "\".\" has no Tally number 2"},
        {R"({"children": [{"prefab": "Test/Toy", "rectTransform": {}}]})", "/children/0/rectTransform",
         "this object has a plain transform"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Puts a tag right after the opening brace: {"layer": 40} becomes {"tag": "Marker",
        // "layer": 40}. The comma needs a key after it, so no row may be an empty object. The tag
        // then shows that the object was built in spite of the fault.
        const std::string json = std::string(c.json).insert(1, R"("tag": "Marker", )");
        log.Clear();
        GameObject* lenient = Prefab(json.c_str());
        ASSERT_NE(lenient, nullptr);
        EXPECT_EQ(lenient->tag, "Marker");
        // One fault gives one entry, with no follow-on errors from the piece left out. The
        // conditional keeps back() from being called on an empty log.
        ASSERT_EQ(log.Count("mem.json"), 1) << (log.entries().empty() ? "" : log.entries().back().message);
        EXPECT_TRUE(log.Contains(eng::LogType::Error, std::string("mem.json: ") + c.where + ": " + c.message))
            << log.entries().back().message;
        eng::DestroyImmediate(lenient);

        // Lasts until the end of this pass of the loop, so the next row starts lenient again.
        eng::StrictLoading strict;
        const int roots = world.templateScene()->rootCount();
        EXPECT_EQ(Prefab(json.c_str()), nullptr);
        // An unchanged count shows that the failed build left no half-made root in the template
        // scene.
        EXPECT_EQ(world.templateScene()->rootCount(), roots);
    }
}

TEST_F(DataTest, ABadPieceIsLeftOutAndTheRestIsBuilt) {
    GameObject* root = Prefab(R"json({ "components": [ { "type": "Nope" }, { "type": "Tally", "value": 2 },
                                                      { "type": "Probe", "count": "x", "label": "kept" } ],
                                       "children": [ { "prefab": "Test/Nothing" }, { "name": "After" } ] })json");
    EXPECT_EQ(root->GetComponent<Tally>()->value, 2);
    // count keeps its initial 0, and label, which follows it, is still read: a bad field does not
    // cost the component.
    EXPECT_EQ(root->GetComponent<Probe>()->count, 0);
    EXPECT_EQ(root->GetComponent<Probe>()->label, "kept");
    // The child with the missing prefab leaves no empty object behind, so "After" is first.
    ASSERT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(root->transform()->GetChild(0)->gameObject()->name(), "After");
}

TEST_F(DataTest, ReferencesBindAfterTheWholeTreeIsBuilt) {
    eng::StrictLoading strict;
    // "@." is the object the JSON describes, and other paths start below it, without its name; in
    // a scene file the first name is a root's.
    GameObject* root = Prefab(R"json({
      "components": [ { "type": "Probe", "target": "@B/Deep", "peer": "@B", "points": ["@.", "@A", "@B/Deep"] } ],
      "children": [ { "name": "A" }, { "name": "B", "components": [ { "type": "Probe" } ],
                                       "children": [ { "name": "Deep" } ] } ] })json");
    ASSERT_NE(root, nullptr);
    auto* p = root->GetComponent<Probe>();
    GameObject* b = Child(root, "B");
    EXPECT_EQ(p->target.get(), Child(root, "B/Deep"));
    // The reference names an object, but peer holds a component, so binding looks up the Probe on
    // B. Finding none is the "no matching component" error above.
    EXPECT_EQ(p->peer.get(), b->GetComponent<Probe>());
    ASSERT_EQ(p->points.size(), 3u);
    EXPECT_EQ(p->points[0].get(), root);
    EXPECT_EQ(p->points[1].get(), Child(root, "A"));
    EXPECT_EQ(p->points[2].get(), Child(root, "B/Deep"));
}

TEST_F(DataTest, ReferencesBehindAccessorsAreSetOnceBound) {
    eng::StrictLoading strict;
    GameObject* root = Prefab(R"json({ "components": [ { "type": "Holder", "held": "@B", "all": ["@A", "@B"] } ],
                                       "children": [ { "name": "A" }, { "name": "B" } ] })json");
    ASSERT_NE(root, nullptr);
    auto* h = root->GetComponent<Holder>();
    // The values are read through accessors; the setter must be given references that already have
    // their targets, so binding comes before the call.
    EXPECT_EQ(h->held().get(), Child(root, "B"));
    ASSERT_EQ(h->all().size(), 2u);
    EXPECT_EQ(h->all()[0].get(), Child(root, "A"));
    EXPECT_EQ(h->all()[1].get(), Child(root, "B"));
    auto* copy = eng::Instantiate(root)->GetComponent<Holder>();
    // The copy's reference leads to the copy's own B, so references behind accessors are remapped
    // as well.
    EXPECT_EQ(copy->held().get(), Child(copy->gameObject(), "B"));
}

// A copy's references into the copied tree point into the copy; those to objects outside it keep
// their target.
TEST_F(DataTest, InstantiateRemapsReferencesInsideTheCopyOnly) {
    GameObject* root = Prefab(R"json({
      "children": [
        { "name": "Part", "components": [ { "type": "Probe", "target": "@Part/Inner", "points": ["@Outside", "@Part"] } ],
          "children": [ { "name": "Inner", "components": [ { "type": "Probe", "peer": "@Part" } ] } ] },
        { "name": "Outside" } ] })json");
    GameObject* part = Child(root, "Part");
    // Copying Part and not root is what makes "Outside" lie outside the copied tree.
    GameObject* copy = eng::Instantiate(part);
    auto* p = copy->GetComponent<Probe>();
    EXPECT_EQ(p->target.get(), Child(copy, "Inner"));
    EXPECT_EQ(p->points[0].get(), Child(root, "Outside"));
    // "@Part" names the copied object itself, so it counts as inside and becomes the copy.
    EXPECT_EQ(p->points[1].get(), copy);
    EXPECT_EQ(Child(copy, "Inner")->GetComponent<Probe>()->peer.get(), p);
    // The remap works on the copy; the source still points at its own Inner.
    EXPECT_EQ(part->GetComponent<Probe>()->target.get(), Child(part, "Inner"));
}

TEST_F(DataTest, CopiesKeepEnabledAndActiveFlags) {
    GameObject* root = Prefab(R"json({ "active": false, "components": [ { "type": "Tally", "enabled": false } ],
                                       "children": [ { "name": "Off", "active": false } ] })json");
    GameObject* copy = eng::Instantiate(root);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->GetComponent<Tally>()->enabled());
    EXPECT_FALSE(Child(copy, "Off")->activeSelf());
    // Activating the root does not touch the children's own flags: "Off" was copied with active
    // false and stays inactive under an active parent.
    copy->SetActive(true);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_FALSE(Child(copy, "Off")->activeInHierarchy());
}

}  // namespace
}  // namespace datatest
