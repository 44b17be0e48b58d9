#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/framework/AudioManager.h"
#include "game/rooms/ClickPlaySound.h"
#include "tests/game/kit/KitRoomTest.h"

// The garage's toy radio: a tap plays its tune once.
namespace {

class ToyRadioTest : public KitRoomTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Enter(SceneNameType::Cheku));
        ShutDoors();
        radio = Get<ClickPlaySound>("ToyRadio");
        ASSERT_TRUE(radio);
    }

    // The players that play the radio's tune now.
    static std::vector<eng::AudioSource*> Tunes() {
        std::vector<eng::AudioSource*> out;
        for (const auto& item : AudioManager::Instance()->SourceItems)
            if (item && item->audioname == "radio" && item->audioSource() && item->audioSource()->isPlaying())
                out.push_back(item->audioSource());
        return out;
    }

    ClickPlaySound* radio = nullptr;
};

// A tap while the tune plays starts it again from the top instead of playing it twice over; left
// alone, it plays once and ends.
TEST_F(ToyRadioTest, ATapDuringTheTuneStartsItAgain) {
    Tap("ToyRadio");
    ASSERT_EQ(Tunes().size(), 1u);
    const float length = Tunes().front()->clip()->length();
    ASSERT_GT(length, 0.3f);
    h.Advance(0.25f);
    Tap("ToyRadio");
    ASSERT_EQ(Tunes().size(), 1u) << "one tune at a time";
    EXPECT_LT(Tunes().front()->time(), 0.1f) << "from the top";
    h.Advance(length + 0.2f);
    EXPECT_TRUE(Tunes().empty()) << "played once";
}

}  // namespace
