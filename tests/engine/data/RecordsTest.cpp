/*
 * Checks that a C++ record survives the trip to JSON text and back, and that a bad value costs as
 * little of the record as possible. Sample and Leaf list their fields in Reflect, and
 * eng::WriteRecord and eng::ReadRecord work from that table. ReadText runs the text through
 * ParseLenient and then ReadRecord with one shared context, so notes from both stages end in one
 * list, which Noted searches. Sample has no equality operator, so whole records are compared by
 * their dumped text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldTable.h"
#include "engine/data/LenientJson.h"
#include "engine/data/Records.h"

namespace {

// The gap between 0 and 3 matters: 2 fits an int but names no member, which the "stored": 2 case
// below relies on.
ENG_ENUM(Shade, int, Pale = 0, Deep = 3)

struct Leaf {
    std::string label;
    eng::Vector2 at{0, 0};

    static void Reflect(eng::FieldTable<Leaf>& t) {
        // A Leaf without a label is refused as a whole, so its container drops it: the list entry
        // {"at": {"x": 0, "y": 0}} vanishes with a note.
        t.Field("label", &Leaf::label).Required();
        t.Field<eng::XYObject>("at", &Leaf::at);
    }
    bool operator==(const Leaf&) const = default;
};

// Every kind of field a stored record uses, declared in an order that is not alphabetical.
class Sample {
public:
    // These initial values are also the expected result of a refused read, which is compared with
    // a fresh Sample{}.
    int count = 0;
    int16_t small = 0;
    uint8_t byte = 0;
    int64_t big = 0;
    float scale = 1;
    Shade shade = Shade::Pale;
    Shade stored = Shade::Pale;
    std::vector<std::string> names;
    std::map<Shade, Leaf> leaves;
    std::vector<Leaf> list;

    const std::string& title() const { return title_; }
    // The added "!" makes each call visible: "hi" is stored as "hi!", and reading that back stores
    // "hi!!".
    void set_title(const std::string& v) { title_ = v + "!"; }

    static void Reflect(eng::FieldTable<Sample>& t) {
        t.Field("count", &Sample::count);
        t.Field("small", &Sample::small);
        t.Field("byte", &Sample::byte);
        t.Field("big", &Sample::big);
        t.Field("scale", &Sample::scale);
        t.Field("shade", &Sample::shade);
        // Same enum as shade but written by value: Shade::Deep becomes 3 here and "Deep" there.
        t.Field<eng::EnumAsNumber<Shade>>("stored", &Sample::stored);
        t.Field("names", &Sample::names);
        t.Field("leaves", &Sample::leaves);
        t.Field("list", &Sample::list);
        t.Property("title", &Sample::title, &Sample::set_title);
    }

private:
    std::string title_;
};

struct Read {
    Sample record;
    std::vector<std::string> problems;
};

// The text must parse as a whole; if not, the test is marked failed and the caller gets a default
// Sample.
Read ReadText(std::string_view text, bool reportUnknown = false) {
    eng::RecordReadContext ctx(reportUnknown);
    Read out;
    const auto doc = eng::ParseLenient(text, ctx);
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns a Read.
    EXPECT_TRUE(doc) << text;
    if (doc) eng::ReadRecord(out.record, *doc, ctx);
    out.problems = ctx.problems();
    return out;
}

bool Noted(const Read& r, std::string_view text) {
    for (const std::string& p : r.problems)
        if (p.find(text) != std::string::npos) return true;
    return false;
}

TEST(Records, WriteKeepsTableOrderAndReadsBackEveryKindOfField) {
    Sample s;
    s.count = -7;
    s.small = -32768;
    s.byte = 255;
    // Above 2^53 a double no longer holds every integer, so this value would lose its last digits
    // if it passed through one.
    s.big = INT64_MAX;
    // 0.1f widened to double prints as 0.10000000149011612; the expected text is the short 0.1.
    s.scale = 0.1f;
    s.shade = Shade::Deep;
    s.stored = Shade::Deep;
    s.names = {"a", "Ü"};
    s.leaves[Shade::Deep] = Leaf{"x", {0.5f, -2}};
    s.list = {Leaf{"y", {1, 2}}};
    s.set_title("hi");
    const std::string text = eng::WriteRecord(s).dump();
    EXPECT_EQ(text,
              R"({"count":-7,"small":-32768,"byte":255,"big":9223372036854775807,"scale":0.1,"shade":"Deep",)"
              R"("stored":3,"names":["a","Ü"],"leaves":{"Deep":{"label":"x","at":{"x":0.5,"y":-2.0}}},)"
              R"("list":[{"label":"y","at":{"x":1.0,"y":2.0}}],"title":"hi!"})");
    const Read back = ReadText(text);
    EXPECT_TRUE(back.problems.empty()) << back.problems.front();
    EXPECT_EQ(eng::WriteRecord(back.record).dump(), eng::WriteRecord([&] {
                  Sample expected = s;
                  expected.set_title("hi!");  // the setter runs again on reading
                  return expected;
              }()).dump());
}

// A value out of its field's range is refused with a note, never wrapped or cut.
TEST(Records, NumbersOutOfRangeAreNotedAndKeepTheDefault) {
    struct Case {
        const char* json;
        const char* noted;
    };
    // Several numbers would look valid after a cut to the field's width: 4294967301 is 2^32 + 5
    // and would become 5, 70000 would become 4464 in 16 bits, and 4294967299 would become 3, which
    // is Shade::Deep.
    const Case cases[] = {
        {R"({"count": 4294967301})", "/count: out of range (-2147483648 to 2147483647), found 4294967301"},
        {R"({"count": -2147483649})", "/count: out of range"},
        {R"({"count": 1e10})", "/count: out of range"},
        {R"({"count": 2.5})", "/count: expected a whole number"},
        {R"({"small": 70000})", "/small: out of range (-32768 to 32767)"},
        {R"({"byte": -1})", "/byte: out of range (0 to 255)"},
        {R"({"big": 18446744073709551615})", "/big: out of range"},
        {R"({"big": 9.3e18})", "/big: out of range"},
        {R"({"scale": 1e300})", "/scale: out of range for a float"},
        {R"({"stored": 2})", "/stored: expected the number of a member of Shade"},
        {R"({"stored": 4294967299})", "/stored: out of range"},
    };
    for (const Case& c : cases) {
        const Read r = ReadText(c.json);
        EXPECT_TRUE(Noted(r, c.noted)) << c.json << " -> " << (r.problems.empty() ? "nothing" : r.problems[0]);
        EXPECT_EQ(r.problems.size(), 1u) << c.json;
        EXPECT_EQ(eng::WriteRecord(r.record).dump(), eng::WriteRecord(Sample{}).dump()) << c.json;
    }
    // The integer limits themselves are accepted, and 3.0 counts as a whole number although it is
    // written with a decimal point.
    const Read edges = ReadText(R"({"count": -2147483648, "small": 32767, "byte": 0, "big": -9223372036854775808,
        "scale": 3.0e38, "stored": 3.0})");
    EXPECT_TRUE(edges.problems.empty()) << edges.problems.front();
    EXPECT_EQ(edges.record.count, INT32_MIN);
    EXPECT_EQ(edges.record.big, INT64_MIN);
    EXPECT_EQ(edges.record.stored, Shade::Deep);
}

// One spoilt value costs that value: the rest of the record is read.
TEST(Records, TokensNoParserAcceptsCostOnlyTheirValue) {
    struct Case {
        const char* json;
        const char* noted;  // nullptr: read without a note
    };
    const Case cases[] = {
        {R"({"count": 1e400, "names": ["a"]})", "/count: a number out of range: 1e400"},
        {R"({"count": -12.5E+999, "names": ["a"]})", "/count: a number out of range"},
        {R"({"names": ["\ud800", "a"]})", "/names/0: a string that is not valid text"},
        {R"({"names": ["a", "\udc00x"]})", "/names/1: a string that is not valid text"},
        {"{\"names\": [\"a\", \"\xC3\x28\"]}", "/names/1: a string that is not valid text"},
        {"{\"names\": [\"a\", \"\xED\xA0\x80\"]}", "/names/1: a string that is not valid text"},
        {"{\"names\": [\"a\", \"tab\there\"]}", "/names/1: a string that is not valid text"},
        {R"({"leaves": {"Deep": {"label": "\ud834"}}, "names": ["a"]})", "/leaves/Deep/label: a string"},
        {R"({"\ud800": 1, "names": ["a"]})", nullptr},  // a spoilt key names no field
        {R"({"count": 1e-400, "names": ["a"]})", nullptr},  // tiny, not out of range: zero
        {R"({"names": ["a", "\ud83d\ude00"]})", nullptr},  // a proper surrogate pair
    };
    for (const Case& c : cases) {
        const Read r = ReadText(c.json);
        if (c.noted) {
            EXPECT_TRUE(Noted(r, c.noted)) << c.json << " -> " << (r.problems.empty() ? "nothing" : r.problems[0]);
        } else {
            EXPECT_TRUE(r.problems.empty()) << c.json << " -> " << r.problems.front();
        }
        ASSERT_FALSE(r.record.names.empty()) << c.json;
        EXPECT_EQ(r.record.names[0], "a") << c.json;
        EXPECT_EQ(r.record.count, 0) << c.json;
    }
    // Damage to the structure itself, such as a missing bracket or one too many, leaves no
    // document at all.
    eng::RecordReadContext ctx(false);
    for (const char* broken : {"{\"count\": 1", "{\"count\": 1e400", "[\"\\ud800", "", "{\"count\": 1}}"})
        EXPECT_FALSE(eng::ParseLenient(broken, ctx)) << broken;
}

TEST(Records, ContainersLeaveOutWhatTheyCannotReadAndKeepTheRest) {
    const Read r = ReadText(R"({"names": ["a", 3, null, "b"],
        "leaves": {"Pale": {"label": "p"}, "Deep": {"at": {"x": 1, "y": 2}}, "Purple": {"label": "q"}},
        "list": [{"label": "k"}, 7, {"at": {"x": 0, "y": 0}}], "title": null, "count": null})",
                              true);
    EXPECT_EQ(r.record.names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(r.record.leaves.size(), 1u);
    EXPECT_EQ(r.record.leaves.at(Shade::Pale).label, "p");
    ASSERT_EQ(r.record.list.size(), 1u);
    EXPECT_EQ(r.record.list[0].label, "k");
    EXPECT_EQ(r.record.title(), "");
    for (const char* noted : {"/names/1: expected a string, found 3", "/leaves/Deep: missing \"label\"",
                              "/leaves/Deep: \"Deep\" left out", "/leaves/Purple: unknown field \"Purple\"",
                              "/list/1: expected an object, found 7", "/list/2: missing \"label\""})
        EXPECT_TRUE(Noted(r, noted)) << noted;
    // Six notes exactly: the null name, title and count add none, while the Leaf without a label
    // in the map adds two.
    EXPECT_EQ(r.problems.size(), 6u);

    // A stored record written by a newer game may carry keys this one does not know.
    EXPECT_TRUE(ReadText(R"({"count": 1, "later": {"x": [1, 2]}})", false).problems.empty());
    EXPECT_TRUE(Noted(ReadText(R"({"count": 1, "later": 2})", true), "/later: unknown field \"later\""));
}

// A wrong value is shown in the note, cut short however large or deeply nested it is.
TEST(Records, NotesShowAShortPreviewOfTheWrongValue) {
    std::string deep = "{\"count\": ";
    for (int i = 0; i < 100000; ++i) deep += '[';
    for (int i = 0; i < 100000; ++i) deep += ']';
    deep += ", \"names\": \"" + std::string(5000, 'x') + "\"}";
    const Read r = ReadText(deep);
    ASSERT_EQ(r.problems.size(), 2u);
    // Three levels are shown, and the contents of the third shrink to "…".
    EXPECT_EQ(r.problems[0], "/count: expected a number, found [[[…]]]");
    EXPECT_LT(r.problems[1].size(), 120u);
    EXPECT_NE(r.problems[1].find("/names: expected a list, found \"xxxx"), std::string::npos);

    const eng::Json wide = eng::Json::parse(R"([1, {"a": [2, 3], "b": {"c": 4}}, "long text here", 5, 6, 7])");
    EXPECT_EQ(eng::JsonPreview(wide), R"([1, {"a": […], "b": {…}}, "long text here", 5, 6, 7])");
    // When the limit of 10 is reached, each container still open gets one "…" and its closing
    // bracket.
    EXPECT_EQ(eng::JsonPreview(wide, 10), R"([1, {"a": […], …}, …])");
    // Ü takes two bytes in UTF-8, so a limit of 3 keeps one of them whole and no half of the next.
    EXPECT_EQ(eng::JsonPreview(eng::Json("ÜÜÜÜ"), 3), "\"Ü\"…");
}

}  // namespace
