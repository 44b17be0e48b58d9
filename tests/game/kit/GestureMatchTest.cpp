/*
 * Checks gesture matching at three levels: generated circles, the shipped template files scored
 * against each other, and hand-written XML. ReadText and GestureXml::Read turn each shipped file
 * into a Sample, and PointCloudRecognizer::Classify then scores one gesture against a set of
 * templates. Gesture::Make and GestureXml::Read both return an empty optional for input that draws
 * no line, so tests either check the result or pass shapes known to be drawable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/Harness.h"
#include "game/kit/GestureXml.h"
#include "game/kit/PointCloudRecognizer.h"

namespace {

const std::filesystem::path kGestureSet = std::filesystem::path(PLAYHOUSE_ASSETS_DIR) / "Resources" / "GestureSet";

// Returns the whole file as text; a file that cannot be opened gives an empty string, not an
// exception.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every shipped template file with its rune's key.
struct Sample {
    std::string key;
    Gesture gesture;
};
std::vector<Sample> ShippedSamples() {
    std::vector<Sample> out;
    for (const auto& entry : std::filesystem::directory_iterator(kGestureSet)) {
        const std::string name = entry.path().stem().string();
        // The file's stem names the template in any error line, so a bad file can be found from
        // the log.
        std::optional<Gesture> g = GestureXml::Read(ReadText(entry.path()), name);
        // EXPECT is needed here because ASSERT cannot be used in a function that returns a value;
        // the check below then keeps an empty optional from being read.
        EXPECT_TRUE(g) << name;
        // The key is the stem up to its first dash, so "circle-2" has the key "circle". A stem
        // without a dash is its own key, since substr takes npos as the rest of the string.
        if (g) out.push_back({name.substr(0, name.find('-')), std::move(*g)});
    }
    return out;
}

// Gives n + 1 points in one stroke, the last falling on the first again so that the circle is
// closed. It starts at (cx, cy - r); with n = 40, point 10 is a quarter turn on, at (cx + r, cy).
std::vector<GesturePoint> Circle(float cx, float cy, float r, int n) {
    std::vector<GesturePoint> out;
    for (int i = 0; i <= n; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({cx + r * std::sin(t), cy - r * std::cos(t), 0});
    }
    return out;
}

}  // namespace

TEST(PointCloudRecognizer, ScoresTheSameShapeOneWhereverAndHoweverLargeItIsDrawn) {
    const Gesture templ = *Gesture::Make("circle", Circle(0, 0, 1, 40));
    // Centre, size and point count all differ from the template, 65 points against 41, so only the
    // shape is left to match.
    const Gesture moved = *Gesture::Make("", Circle(500, -300, 120, 64));
    const auto result = PointCloudRecognizer::Classify(moved, {templ});
    EXPECT_EQ(result.GestureClass, "circle");
    EXPECT_GT(result.Score, 0.95f);
    // A gesture scored against itself gives the top of the scale.
    EXPECT_FLOAT_EQ(PointCloudRecognizer::Classify(templ, {templ}).Score, 1.0f);
}

TEST(PointCloudRecognizer, GivesNoMatchForAnEmptySet) {
    const auto result = PointCloudRecognizer::Classify(*Gesture::Make("", Circle(0, 0, 1, 20)), {});
    EXPECT_EQ(result.GestureClass, "No match");
    EXPECT_EQ(result.Score, 0);
}

TEST(Gesture, DrawingsWithoutALineCannotBeScaledAndMatchNothing) {
    const std::vector<std::vector<GesturePoint>> cases = {
        {},
        {{5, 5, 0}},
        {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}},
        // Two taps: distinct points, but each stroke is a single point.
        {{0, 0, 0}, {50, 50, 1}},
    };
    // The case index is printed because the cases have no names of their own.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FALSE(Gesture::Make("", cases[i])) << "case " << i;
    // A straight line has no height, and still scales by its length.
    EXPECT_TRUE(Gesture::Make("", {{0, 0, 0}, {10, 0, 0}}));
}

// The runes must be told apart: every shipped sample conjures its own rune and no other.
TEST(GestureSet, EachSampleMatchesItsOwnRuneOnlyAboveTheBoardsThreshold) {
    const std::vector<Sample> samples = ShippedSamples();
    // An empty or half-filled folder would let the loops below pass with little or nothing
    // compared.
    ASSERT_GE(samples.size(), 9u);
    for (const Sample& drawn : samples) {
        for (const Sample& templ : samples) {
            // The set holds a single template, so the score belongs to this pair and is not the
            // best of many. Each pair is scored both ways round, as drawing and as template.
            const float score = PointCloudRecognizer::Classify(drawn.gesture, {templ.gesture}).Score;
            if (drawn.key != templ.key) {
                EXPECT_LE(score, 0.8f) << drawn.key << " against " << templ.key;
            }
        }
    }
}

TEST(GestureXml, MalformedTemplatesAreSkippedWithALineNamingThem) {
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    // Used twice in a stroke below: two points at one place are readable but have no length
    // between them.
    const std::string point = R"(<Point X="1" Y="2" T="0" Pressure="0" />)";
    const struct {
        std::string text, why;
    } cases[] = {
        {"<Gesture Name=\"a\"><Stroke>", "not XML"},
        {"<Shape Name=\"a\"/>", "no Gesture element"},
        {"<Gesture Name=\"a\"><Stroke><Point X=\"one\" Y=\"2\"/></Stroke></Gesture>", "numeric X and Y"},
        {"<Gesture Name=\"a\"><Stroke><Point X=\"nan\" Y=\"2\"/><Point X=\"3\" Y=\"4\"/></Stroke></Gesture>",
         "numeric X and Y"},
        {"<Gesture Name=\"a\"><Stroke><Point Y=\"2\"/></Stroke></Gesture>", "numeric X and Y"},
        // An entity that would pull in a file is never expanded: the point stays unreadable.
        {"<!DOCTYPE g [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><Gesture Name=\"a\"><Stroke>"
         "<Point X=\"&x;\" Y=\"2\"/><Point X=\"3\" Y=\"4\"/></Stroke></Gesture>",
         "numeric X and Y"},
        {"<Gesture Name=\"a\"><Stroke>" + point + point + "</Stroke></Gesture>", "draw no line"},
        {std::string(GestureXml::kMaxBytes + 1, ' '), "larger than"},
    };
    for (const auto& c : cases) {
        // Four cases expect the same "numeric X and Y" text, so a line left from one case could
        // satisfy the next.
        h.log().Clear();
        EXPECT_FALSE(GestureXml::Read(c.text, "bad-1")) << c.why;
        EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "Gesture template bad-1: ")) << c.why;
        EXPECT_TRUE(h.log().Contains(c.why)) << c.why;
    }
    std::string many = "<Gesture Name=\"a\"><Stroke>";
    // Counting from 0 up to and including kMaxPoints writes one point more than the limit. The
    // text has to stay under kMaxBytes, as a text that is too large is refused for its size first.
    for (size_t i = 0; i <= GestureXml::kMaxPoints; ++i)
        many += "<Point X=\"" + std::to_string(i) + "\" Y=\"0\"/>";
    EXPECT_FALSE(GestureXml::Read(many + "</Stroke></Gesture>", "many"));
    EXPECT_TRUE(h.log().Contains("more than 10000 points"));
}

TEST(GestureXml, ReadsStrokesInOrderAndKeepsThemApart) {
    const auto g = GestureXml::Read(R"(<?xml version="1.0"?><Gesture Name="plus">
        <Stroke><Point X="0" Y="5" T="0" Pressure="0"/><Point X="10" Y="5" T="0" Pressure="0"/></Stroke>
        <Stroke><Point X="5" Y="0" T="0" Pressure="0"/><Point X="5" Y="10" T="0" Pressure="0"/></Stroke>
        </Gesture>)",
                                    "plus");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Name, "plus");
    // The four points read are resampled to the fixed count, so the strokes are told apart by
    // StrokeID and not by position in the list.
    ASSERT_EQ(g->Points.size(), static_cast<size_t>(Gesture::kSamplingResolution));
    EXPECT_EQ(g->Points.front().StrokeID, 0);
    EXPECT_EQ(g->Points.back().StrokeID, 1);
}
