/*
 * Checks the two text inputs of the app: command-line options and step scripts. ParseAppOptions
 * returns options together with an error text, empty on success, while ParseScript gathers the
 * steps it could read and one error for each line it could not, so a bad line does not cost the
 * lines after it.
 */
#include <gtest/gtest.h>

#include "engine/app/AppOptions.h"
#include "engine/app/Script.h"

using namespace eng;

TEST(AppOptionsTest, ParsesEveryOptionAndRejectsBadOnes) {
    const ParsedOptions ok = ParseAppOptions({"--headless", "--frames", "10", "--seed", "7", "--size", "1280x720",
                                              "--data-dir", "/tmp/d", "--dump", "out.json", "--clock",
                                              "2026-01-02 20:30", "--language", "English", "--seconds", "2.5"});
    // This has to stop the test on failure, since the lines below dereference frames and seconds,
    // which hold a value only when their option was read.
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(*ok.options.frames, 10);
    EXPECT_FLOAT_EQ(*ok.options.seconds, 2.5f);
    EXPECT_EQ(ok.options.seed, 7u);
    EXPECT_EQ(ok.options.width, 1280);
    EXPECT_EQ(ok.options.height, 720);
    EXPECT_EQ(ok.options.dataDir, "/tmp/d");
    EXPECT_EQ(ok.options.clock, "2026-01-02 20:30");
    EXPECT_FALSE(ok.options.drawEveryFrame) << "headless draws on demand unless asked";
    EXPECT_TRUE(ParseAppOptions({"--headless", "--draw-every-frame"}).options.drawEveryFrame);

    // These cover a missing value, text in place of a number, a negative count, a size without its
    // second half, a width of 0 ("0x10" is 0 by 10) and an unknown option.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--frames", "-1"}, {"--size", "1280"}, {"--size", "0x10"},
        {"--seed", "x"}, {"--bogus"},
    };
    for (const auto& args : bad) EXPECT_NE(ParseAppOptions(args).error, "") << args[0];
}

TEST(ScriptTest, ParsesStepsAndReportsBadLinesWithTheirNumber) {
    const ParsedScript s = ParseScript("# walk\n"
                                       "wait 1.5\n"
                                       "\n"
                                       "tap 100 200\n"
                                       "drag 1 2 3 4 0.5\n"
                                       "down 1 10 20\n"
                                       "up 1\n"
                                       "jump 3\n"
                                       "tap 100\n"
                                       "frames 2 3\n"
                                       "screenshot shot.png\n",
                                       "walk.txt");
    ASSERT_EQ(s.steps.size(), 6u);
    EXPECT_EQ(s.steps[0].kind, ScriptStep::Kind::Wait);
    EXPECT_FLOAT_EQ(s.steps[0].seconds, 1.5f);
    EXPECT_EQ(s.steps[2].kind, ScriptStep::Kind::Drag);
    EXPECT_FLOAT_EQ(s.steps[2].y2, 4);
    EXPECT_FLOAT_EQ(s.steps[2].seconds, 0.5f);
    EXPECT_EQ(s.steps[3].finger, 1);
    EXPECT_EQ(s.steps[5].path, "shot.png");
    ASSERT_EQ(s.errors.size(), 3u);
    EXPECT_EQ(s.errors[0], "walk.txt:8: unknown step \"jump\"");
    EXPECT_EQ(s.errors[1], "walk.txt:9: bad arguments for \"tap\"");
    EXPECT_EQ(s.errors[2], "walk.txt:10: bad arguments for \"frames\"");
}

// The limits are 3600 for seconds, 216000 for frames (an hour at 60 a second), 100000 either way
// for coordinates and 31 for the finger. Some entries do not even fit their type, such as 1e400 in
// a double, and "nan" would slip through a plain "greater than the limit" test because comparisons
// with it are false.
TEST(ScriptTest, RefusesNumbersThatWouldNeverEndOrNotFit) {
    const char* refused[] = {
        "wait 1e30",      "wait 3600.5",         "wait -1",           "wait 1e400",          "wait nan",
        "frames 9999999", "frames -1",           "frames 99999999999", "drag 0 0 10 10 1e9", "drag 1e9 0 10 10 1",
        "tap 5 -1e7",     "down 32 10 10",       "up 99999999999",    "move 1 inf 0",
    };
    for (const char* line : refused) {
        const ParsedScript s = ParseScript(line, "hostile.txt");
        EXPECT_TRUE(s.steps.empty()) << line;
        EXPECT_EQ(s.errors.size(), 1u) << line;
    }
    // Each value sits exactly on its limit, which still belongs to the accepted range.
    const ParsedScript edge =
        ParseScript("wait 3600\nframes 216000\ndrag -100000 0 100000 1080 3600\ndown 31 0 0\n", "edge.txt");
    EXPECT_EQ(edge.steps.size(), 4u);
    EXPECT_TRUE(edge.errors.empty());
}
