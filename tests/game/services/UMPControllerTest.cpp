/*
 * Takes UMPController through the scripted consent outcomes and checks its events, its stored
 * requirement and the log. The script is shared by the whole process, so the outcome is set before
 * Start and reset around the cases. Answers come from a worker, so the tests step frames until one
 * is reported. The remaining tests cover the change event, the privacy form's error and the
 * reading of the script.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/framework/AdStandInScript.h"
#include "game/services/StandInConsent.h"
#include "game/services/UMPController.h"
#include "tests/game/support/SdkSteps.h"

namespace {

using Consent = AdStandInScript::Consent;

// Each consent outcome on the shipped main scene, as the interstitial set-up starts the flow: the
// flow always ends with exactly one complete, and only a shown form asks for a privacy-options entry.
TEST(UMPControllerTest, EveryOutcomeCompletesOnceAndOnlyAShownFormAsksForPrivacyOptions) {
    const struct {
        Consent consent;
        bool privacyOptionRequired, canRequestAds, errorLogged;
    } cases[] = {
        {Consent::NotRequired, false, true, false},
        {Consent::Required, true, true, false},
        {Consent::UpdateError, false, false, true},
        {Consent::FormError, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.consent));
        AdStandInScript::Reset();
        eng::testing::Harness h;
        RegisterGameComponents();
        h.LoadScene("Main");
        AdStandInScript::Current().consent = c.consent;
        // A local controller, not the shared Instance, starts with no requirement, and its
        // counters see this flow alone.
        UMPController ump;
        int completes = 0, changes = 0;
        ump.OnConsentCompleteEvent.Add([&] { ++completes; });
        ump.OnPrivacyOptionRequiredStateChangeEvent.Add([&](bool) { ++changes; });

        ump.Start("");
        EXPECT_EQ(completes, 0) << "the library answers later, from its worker";
        ASSERT_TRUE(StepUntilReported(h, [&] { return completes > 0; }));
        // Waiting stops at the first complete; another second gives a surplus one time to arrive
        // before the exact count.
        h.Advance(1);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(ump.PrivacyOptionRequired(), c.privacyOptionRequired);
        // The event marks a change, not an outcome: cases that leave the requirement at false
        // raise nothing.
        EXPECT_EQ(changes, c.privacyOptionRequired ? 1 : 0);
        EXPECT_EQ(StandInConsent::Instance()->CanRequestAds(), c.canRequestAds);
        EXPECT_EQ(h.log().Contains(eng::LogType::Error, "Error code"), c.errorLogged);
        // UpdateError fails before this line is logged; FormError fails after it, so that case
        // logs both this line and an error code.
        EXPECT_EQ(h.log().Contains("ConsentInfoUpdated!"), c.consent != Consent::UpdateError);
        EXPECT_FALSE(h.log().Contains("set debug ump")) << "an empty device id asks for no debug geography";
    }
    AdStandInScript::Reset();
}

TEST(UMPControllerTest, SettingTheSameRequirementRaisesNothing) {
    UMPController ump;
    std::vector<bool> raised;
    ump.OnPrivacyOptionRequiredStateChangeEvent.Add([&](bool required) { raised.push_back(required); });
    // A new controller already holds false, so of these four calls only the second and the fourth
    // change the value.
    ump.SetPrivacyOptionRequired(false);
    ump.SetPrivacyOptionRequired(true);
    ump.SetPrivacyOptionRequired(true);
    ump.SetPrivacyOptionRequired(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST(UMPControllerTest, ThePrivacyOptionsFormLogsItsErrorOnly) {
    AdStandInScript::Reset();
    eng::testing::Harness h;
    RegisterGameComponents();
    h.LoadScene("Main");
    UMPController ump;
    // No consent flow has run, so the form can only fail; the failure must leave the requirement
    // at false.
    ump.ShowPrivacyOptionsForm();
    ASSERT_TRUE(StepUntilReported(h, [&] { return h.log().Contains(eng::LogType::Error, "Error code 6"); }));
    EXPECT_FALSE(ump.PrivacyOptionRequired());
}

TEST(AdStandInScriptTest, ReadsTheConsentOutcomeAndNamesTheFileWhenItIsUnknown) {
    eng::testing::Harness h;
    EXPECT_EQ(AdStandInScript::Parse(R"({"consent": "formError"})", "x.json").consent, Consent::FormError);
    // An unknown word falls back to NotRequired, and the error names the key and the file passed
    // as the second argument.
    EXPECT_EQ(AdStandInScript::Parse(R"({"consent": "maybe"})", "x.json").consent, Consent::NotRequired);
    EXPECT_TRUE(h.log().Contains(eng::LogType::Error, "\"consent\" in x.json"));
}

}  // namespace
