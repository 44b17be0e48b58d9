/*
 * Plays out the consent flow from a script. RequestConsentInfoUpdate decides whether a form is
 * due, LoadAndShowConsentFormIfRequired answers it, and ShowPrivacyOptionsForm works only after
 * that answer. The three state fields change at once, while the result goes through the worker, so
 * a callback can already read the new state from the getters.
 */
#include "game/services/StandInConsent.h"

#include "game/framework/AdStandInScript.h"
#include "game/framework/SdkWorker.h"

void StandInConsent::Init() {
    eng::World::Current().DontDestroyOnLoad(gameObject());
    // Without a main-thread queue sdk_ stays null, and Report then drops every result.
    if (!sdk_)
        if (eng::MainThreadQueue* queue = SdkWorker::MainThreadOfWorld("StandInConsent"))
            sdk_ = std::make_shared<SdkWorker>(*queue);
}

void StandInConsent::OnDestroy() { sdk_.reset(); }

void StandInConsent::Report(Done done, std::string error) {
    if (!sdk_ || !done) return;
    sdk_->Report([done = std::move(done), error = std::move(error)] { done(error); });
}

void StandInConsent::RequestConsentInfoUpdate(const RequestParameters& parameters, Done done) {
    if (!parameters.testDeviceHashedId.empty()) eng::Debug::Log("Consent: the stand-in answers as a test device in the EEA");
    const AdStandInScript::Consent consent = AdStandInScript::Current().consent;
    // A failed update returns before any field is touched, so earlier consent stays in force.
    if (consent == AdStandInScript::Consent::UpdateError) {
        Report(std::move(done), "Error code 2: the consent information could not be updated (no network)");
        return;
    }
    // A scripted FormError also counts as required here; it shows up only when the form is loaded.
    formRequired_ = consent != AdStandInScript::Consent::NotRequired;
    if (!formRequired_) {
        canRequestAds_ = true;
        privacyOptions_ = PrivacyOptionsRequirementStatus::NotRequired;
    }
    Report(std::move(done), "");
}

void StandInConsent::LoadAndShowConsentFormIfRequired(Done done) {
    // formRequired_ stays set on this path, so a later call tries the form again.
    if (formRequired_ && AdStandInScript::Current().consent == AdStandInScript::Consent::FormError) {
        Report(std::move(done), "Error code 5: the consent form could not be loaded");
        return;
    }
    if (formRequired_) {
        // The stand-in's form is answered as soon as it shows, as a parent agreeing would.
        eng::Debug::Log("Consent: the stand-in consent form was shown and answered");
        formRequired_ = false;
        canRequestAds_ = true;
        privacyOptions_ = PrivacyOptionsRequirementStatus::Required;
    }
    // Also reached when no form was due, which counts as success.
    Report(std::move(done), "");
}

void StandInConsent::ShowPrivacyOptionsForm(Done done) {
    if (privacyOptions_ != PrivacyOptionsRequirementStatus::Required) {
        Report(std::move(done), "Error code 6: no privacy options form is required");
        return;
    }
    eng::Debug::Log("Consent: the stand-in privacy options form was shown and closed");
    Report(std::move(done), "");
}

// Returns to the initial state: ads are not allowed until a new update, and the form if one is
// due, has run.
void StandInConsent::ResetConsentInformation() {
    formRequired_ = false;
    canRequestAds_ = false;
    privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
}
