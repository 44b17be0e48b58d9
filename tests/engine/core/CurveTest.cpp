#include <gtest/gtest.h>

#include <string>

#include "engine/core/Curve.h"

namespace {

// Collects what a reader reports, with no loader behind it.
struct Reader : eng::FieldReadContext {
    std::string errors;
    void Error(std::string_view message) override { errors += std::string(message) + "\n"; }
    void DeferReference(std::string_view, std::function<void(eng::GameObject*)>) override {}
};

eng::Curve Read(const char* json, Reader& reader) {
    eng::Curve curve = eng::Curve::Linear(0, 7, 1, 7);
    eng::FieldCodec<eng::Curve>::Read(curve, eng::Json::parse(json), reader);
    return curve;
}

TEST(CurveTest, EvaluatesHermiteSegmentsAndHoldsTheEndValues) {
    struct Case {
        const char* keys;
        float time;
        float value;
    };
    const Case cases[] = {
        {"[[0, -1], [1, 1]]", 0.25f, -0.5f},               // two smooth keys make a straight line
        {"[[0, -1], [1, 1]]", -3, -1},                      // held before the first key
        {"[[0, -1], [1, 1]]", 4, 1},                        // and after the last
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},  // flat ends ease in and out
        {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.5f, 0.5f},
        {"[[0, 0, 0, 2], [1, 0, -2, 0]]", 0.5f, 0.5f},      // a hump from its slopes alone
        {"[[0, 0.4], [0.5, 1], [1, 0.4]]", 0.5f, 1},        // a smooth peak passes through its key
        {"[[0, 0.4], [0.5, 1], [1, 0.4]]", 0.25f, 0.775f},  // ends take the slope to their neighbour
        {"[[1, 1], [0, -1]]", 0.75f, 0.5f},                 // keys in any order
        {"[[0, 0], [0.5, 1], [0.5, 3], [1, 3]]", 0.5f, 3},  // a step where two keys share a time
        {"[]", 0.3f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " at " + std::to_string(c.time));
        Reader reader;
        EXPECT_NEAR(Read(c.keys, reader).Evaluate(c.time), c.value, 1e-5f);
        EXPECT_EQ(reader.errors, "");
    }
}

TEST(CurveTest, ABadKeyIsReportedAndTheCurveKeepsWhatItHad) {
    for (const char* json : {"[[0, 1], [0.5]]", "[[0, 1], [0.5, 1, 2]]", "[[0, 1], [\"a\", 1]]", "{\"t\": 0}"}) {
        SCOPED_TRACE(json);
        Reader reader;
        EXPECT_FLOAT_EQ(Read(json, reader).Evaluate(0.5f), 7);
        EXPECT_NE(reader.errors, "");
    }
}

TEST(CurveTest, WritesKeysInTheFormTheyWereAuthored) {
    Reader reader;
    const eng::Curve curve = Read("[[0, 0.4], [0.5, 1, 0, 0.5], [1, 0.4]]", reader);
    eng::FieldWriteContext writer;
    EXPECT_EQ(eng::FieldCodec<eng::Curve>::Write(curve, writer).dump(), "[[0.0,0.4],[0.5,1.0,0.0,0.5],[1.0,0.4]]");
}

}  // namespace
