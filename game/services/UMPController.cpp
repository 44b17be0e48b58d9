/*
 * Runs the consent flow as a chain of callbacks: Start requests an information update, OnUpdated
 * loads the form if one is required, and OnFormDone reads the resulting status. An error at either
 * step goes through EndedByError, which raises the completion event and stops the chain. The
 * callbacks capture this, which stays valid because Instance returns a static object.
 */
#include "game/services/UMPController.h"

#include "engine/core/Debug.h"
#include "game/services/StandInConsent.h"

UMPController& UMPController::Instance() {
    static UMPController instance;
    return instance;
}

void UMPController::Start(const std::string& deviceId) {
    StandInConsent::RequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = kTagForUnderAgeOfConsent;
    if (!deviceId.empty()) {
        parameters.testDeviceHashedId = deviceId;
        eng::Debug::Log("set debug ump");
    }
    StandInConsent::Instance()->RequestConsentInfoUpdate(parameters,
                                                         [this](const std::string& error) { OnUpdated(error); });
}

bool UMPController::EndedByError(const std::string& error) {
    // An empty string means success; true tells the caller to return, since completion has already
    // been raised.
    if (error.empty()) return false;
    eng::Debug::LogError(error);
    OnConsentCompleteEvent.Invoke();
    return true;
}

void UMPController::OnUpdated(const std::string& error) {
    if (EndedByError(error)) return;
    eng::Debug::Log("ConsentInfoUpdated!");
    StandInConsent::Instance()->LoadAndShowConsentFormIfRequired(
        [this](const std::string& formError) { OnFormDone(formError); });
}

void UMPController::OnFormDone(const std::string& error) {
    if (EndedByError(error)) return;
    using Status = StandInConsent::PrivacyOptionsRequirementStatus;
    // Set before completion is raised, so completion listeners read the new value. After an error
    // the previous value stays.
    SetPrivacyOptionRequired(StandInConsent::Instance()->privacyOptionsRequirementStatus() == Status::Required);
    OnConsentCompleteEvent.Invoke();
}

void UMPController::SetPrivacyOptionRequired(bool required) {
    // The value starts as false, so a first flow that ends with false raises no change event.
    if (required == privacyOptionRequired_) return;
    privacyOptionRequired_ = required;
    OnPrivacyOptionRequiredStateChangeEvent.Invoke(required);
}

void UMPController::ShowPrivacyOptionsForm() {
    StandInConsent::Instance()->ShowPrivacyOptionsForm([](const std::string& error) {
        if (!error.empty()) eng::Debug::LogError(error);
    });
}

void UMPController::Reset() { StandInConsent::Instance()->ResetConsentInformation(); }
