#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/framework/OutboundLink.h"
#include "game/services/ParentVerify.h"
#include "tests/game/support/ParentGate.h"

namespace {

const std::string kRatingPage =
    "https://play.google.com/store/apps/details?id=com.playhouse.pretendplay&showAllReviews=true";
const eng::Vector2 kRatingButton{1830, 950};

// The home screen's gate, reached the way a child reaches it: by the rating button.
class ParentGateTest : public HomeScreenTest {
protected:
    void TapRating() {
        h.Tap(kRatingButton);
        h.Step();
    }
};

}  // namespace

// A child's tap on the rating button brings up the gate instead of the store; a wrong answer
// opens nothing, shows the chosen number, ignores taps while the row shakes and then asks a new
// sum; only the right answer leaves, once, and closes the gate.
TEST_F(ParentGateTest, TheRatingButtonLeavesOnlyThroughARightAnswer) {
    TapRating();
    ASSERT_TRUE(gate.Shown());
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(h.log().Contains(eng::LogType::Log, "Leaving the game for"));
    EXPECT_EQ(gate.Answer(), "");

    const int wrong = gate.Option(false).value();
    const std::string wrongLabel = gate.Label(wrong);
    gate.TapOption(wrong);
    EXPECT_TRUE(gate.Shown());
    EXPECT_EQ(gate.Answer(), wrongLabel);
    gate.Pass();  // during the shake: ignored
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(gate.Answer(), wrongLabel);

    h.Advance(1.6f);
    EXPECT_EQ(gate.Answer(), "") << "a new question clears the chosen number";
    EXPECT_TRUE(Opened().empty());

    gate.Pass();
    EXPECT_EQ(Opened(), std::vector<std::string>{kRatingPage});
    EXPECT_FALSE(gate.Shown());
    h.Advance(2.0f);
    EXPECT_EQ(Opened().size(), 1u) << "one pass opens one link";
}

// Leaving by the back button opens nothing, even in the middle of a wrong answer's shake, and the
// next tap of a link brings the gate back with a fresh question ready to answer.
TEST_F(ParentGateTest, BackLeavesWithoutOpeningAndTheNextLinkAsksAgain) {
    TapRating();
    gate.TapOption(gate.Option(false).value());
    h.Advance(0.7f);
    h.Tap(ParentGateView::BackAt());
    h.Step();
    EXPECT_FALSE(gate.Shown());
    h.Advance(2.0f);
    EXPECT_TRUE(Opened().empty());

    TapRating();
    ASSERT_TRUE(gate.Shown());
    EXPECT_EQ(gate.Answer(), "");
    gate.Pass();
    EXPECT_EQ(Opened(), std::vector<std::string>{kRatingPage});
}

// Over many questions: the sum is 40..79 of two addends of at least 10 and 11, the four labels
// are distinct, exactly one is the sum and the wrong ones are 0..94 -- beyond counting on fingers.
TEST_F(ParentGateTest, EveryQuestionIsATwoDigitSumWithOneRightButton) {
    TapRating();
    auto* verify = gate.Panel()->GetComponent<CPNS::ParentVerify>();
    eng::Random::InitState(27);
    std::set<int> sums;
    for (int round = 0; round < 2000; ++round) {
        verify->CreateQ();
        int b = 0, c = 0;
        ASSERT_EQ(std::sscanf(gate.Question().c_str(), "%d + %d = ", &b, &c), 2) << gate.Question();
        const int sum = b + c;
        ASSERT_GE(sum, 40);
        ASSERT_LE(sum, 79);
        ASSERT_GE(b, 10);
        ASSERT_GE(c, 11);
        std::set<std::string> labels;
        int right = 0;
        for (int i = 0; i < ParentGateView::kOptions; ++i) {
            const int value = std::stoi(gate.Label(i));
            labels.insert(gate.Label(i));
            if (value == sum) {
                ++right;
                EXPECT_EQ(verify->answerIndex, i);
            } else {
                ASSERT_GE(value, 0);
                ASSERT_LE(value, 94);
            }
        }
        ASSERT_EQ(labels.size(), 4u);
        ASSERT_EQ(right, 1);
        sums.insert(sum);
    }
    EXPECT_EQ(sums.size(), 40u) << "every sum from 40 to 79 is asked";
}

// A scene without the gate is no way out: the link is refused with a log line. The home screen's
// gate, gone with its scene, leaves nothing behind that a later link could reach.
TEST_F(ParentGateTest, WithoutAGateNothingLeaves) {
    h.LoadScene("Loading");
    h.Advance(0.5f);
    h.log().Clear();
    OutboundLink::Open("https://example.com/page");
    h.Step();
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "No parents' gate in this scene"));
}

// The start screen's promotion brings its own gate, which a link from there asks.
TEST_F(ParentGateTest, TheStartScreenAsksItsOwnGate) {
    h.LoadScene("Start");
    h.Advance(0.5f);
    OutboundLink::Open("https://example.com/page");
    h.Step();
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(h.Find("CPCanvas/ParentGate/ParentVerify")->activeInHierarchy());
}

// A gate laid out with more buttons than there are distinct wrong answers still asks at once: the
// first 95 buttons carry the answers and the rest are hidden, with a log line naming the count.
TEST_F(ParentGateTest, MoreButtonsThanAnswersAreHiddenNotWaitedFor) {
    eng::GameObject* first = gate.Panel("/Card/Options/Option0");
    eng::Transform* options = first->transform()->parent();
    while (options->childCount() < 100) eng::Instantiate(first, options);
    TapRating();
    ASSERT_TRUE(gate.Shown());
    h.Step();
    EXPECT_TRUE(h.log().Contains(eng::LogType::Warning, "100 answer buttons, only the first 95 are used"));
    std::set<std::string> labels;
    for (int i = 0; i < CPNS::ParentVerify::kMaxOptions; ++i)
        labels.insert(options->GetChild(i)->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text());
    EXPECT_EQ(labels.size(), 95u);
    for (int i = CPNS::ParentVerify::kMaxOptions; i < options->childCount(); ++i)
        EXPECT_FALSE(options->GetChild(i)->gameObject()->activeSelf()) << i;
}
