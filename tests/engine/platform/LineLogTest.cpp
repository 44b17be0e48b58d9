/*
 * Checks an append-only line log by reading its file back from disk: lines survive a reopening,
 * stay whole, and are trimmed from the oldest end when the file outgrows its cap. Lines are handed
 * over with Append and may be written later in batches, so tests call Flush before they look at
 * the file or the failure count. LinesOf does the reading and also reports a file that ends in the
 * middle of a line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/LineLog.h"
#include "TempFolder.h"

namespace eng {
namespace {

// Splits on line ends, so an empty line in the middle or at the end comes back as an empty string,
// while the final newline adds no extra entry.
std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    EXPECT_TRUE(all.empty() || all.back() == '\n') << "the file ends inside a line";
    std::vector<std::string> lines;
    std::string line;
    std::istringstream split(all);
    while (std::getline(split, line)) lines.push_back(line);
    return lines;
}

TEST(LineLog, AppendsToWhatAnEarlierRunWroteAndKeepsEveryLineWhole) {
    testing_platform::TempFolder folder;
    const auto path = folder.path() / "sub" / "events.jsonl";
    {
        LineLog log(path, {});
        // No Flush here: closing the log has to write out what is still waiting. The folder "sub"
        // does not exist yet either, so the log must create it.
        log.Append("first");
    }
    LineLog log(path, {});
    // A newline inside the text would split one record into two, so it is expected back as a
    // space.
    log.Append("two\nparts");
    log.Append("");
    log.Flush();
    EXPECT_EQ(LinesOf(path), (std::vector<std::string>{"first", "two parts", ""}));
    EXPECT_EQ(log.failedWrites(), 0u);
}

TEST(LineLog, PastTheCapKeepsOnlyTheNewestWholeLines) {
    testing_platform::TempFolder folder;
    const auto path = folder.path() / "events.jsonl";
    // The 500 lines come to 4890 bytes with their newlines, so the cap of 1000 is passed several
    // times.
    LineLog log(path, {.maxBytes = 1000, .keepBytes = 400});
    for (int i = 0; i < 500; ++i) {
        log.Append("event " + std::to_string(i));
        // Flushing now and then makes several batches, so the cut happens between writes too.
        if (i % 37 == 0) log.Flush();
    }
    log.Flush();
    EXPECT_LE(std::filesystem::file_size(path), 1000u);
    const auto lines = LinesOf(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "event 499");
    // Counts back from the newest line: with 40 lines, index 1 must be event 499 - 39 + 1 = 461.
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], "event " + std::to_string(499 - (lines.size() - 1) + i)) << "a gap or a cut line";
}

TEST(LineLog, AnOversizedFileFromAnEarlierRunIsCutOnOpening) {
    testing_platform::TempFolder folder;
    const auto path = folder.path() / "events.jsonl";
    {
        std::ofstream old(path, std::ios::binary);
        // Writes 7890 bytes, far over the cap of 500. The 200 bytes to keep hold 25 of the last
        // lines at 8 bytes each.
        for (int i = 0; i < 1000; ++i) old << "old " << i << "\n";
    }
    LineLog log(path, {.maxBytes = 500, .keepBytes = 200});
    log.Append("new");
    log.Flush();
    const auto lines = LinesOf(path);
    EXPECT_LE(std::filesystem::file_size(path), 500u);
    // Guards the index below, since size() - 2 would wrap around with fewer than two lines.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "old 999");
    EXPECT_EQ(lines.back(), "new");
}

TEST(LineLog, AnUnwritableFileIsCountedAndTheCallerGoesOn) {
    testing_platform::TempFolder folder;
    // A folder in the file's place cannot be opened for writing.
    const auto path = folder.path() / "events.jsonl";
    std::filesystem::create_directories(path);
    LineLog log(path, {});
    log.Append("lost");
    log.Flush();
    // One line and one flush give one failed write, and neither call may throw or hang.
    EXPECT_EQ(log.failedWrites(), 1u);
}

}  // namespace
}  // namespace eng
