/*
 * Gathers the distinct words TellingTime::SpeakTime gives for all 1440 minutes of a day, then
 * loads each word's clip once and checks its sound and length.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/data/Resources.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/rooms/TellingTime.h"

// The talking clock's shipped voice: every word of every time it can tell is spoken, not silent.
TEST(ClockVoicesTest, EveryWordOfEveryTimeHasASpokenClip) {
    eng::testing::Harness h{eng::testing::HarnessOptions::Undrawn()};
    RegisterGameComponents();
    std::set<std::string> words;
    for (int hour = 0; hour < 24; ++hour)
        for (int minute = 0; minute < 60; ++minute)
            for (const std::string& word : TellingTime::SpeakTime(hour, minute)) words.insert(word);
    for (const std::string& word : words) {
        auto clip = eng::Resources::LoadShared<eng::AudioClip>(TellingTime::kClipPrefix + word);
        // A missing clip ends the test here, because the checks below dereference it; those only
        // record a failure and let the loop go on to the next word.
        ASSERT_NE(clip, nullptr) << word;
        EXPECT_FALSE(clip->isSilent()) << word;
        EXPECT_GT(clip->length(), 0.2f) << word;
        EXPECT_LT(clip->length(), 2.0f) << word << ": a word, not a sentence";
    }
}
