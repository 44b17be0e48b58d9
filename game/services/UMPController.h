#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/framework/CallBack.h"

// The consent step before the ads SDK may start: updates the consent information, shows the
// consent form when one is required, and then tells its listeners that it is complete, whether
// it succeeded or failed, so the ads start-up never waits forever on consent. It also remembers
// whether the user must be offered a privacy-options entry, which the settings menu shows.
class UMPController {
public:
    using OnPrivacyOptionRequireStateChanged = CallBack<bool>;
    using OnConsentComplete = CallBack<>;

    // Consent requests do not tag the user as under the age of consent. This one switch decides
    // it for every request; whether a children's game should set it is the product owner's call.
    static constexpr bool kTagForUnderAgeOfConsent = false;

    // Raised when PrivacyOptionRequired changes.
    eng::Event<bool> OnPrivacyOptionRequiredStateChangeEvent;
    // Raised once per consent flow, at its end.
    eng::Event<> OnConsentCompleteEvent;

    static UMPController& Instance();

    // One consent flow; a non-empty deviceId asks for the debug geography (EEA) for that device.
    void Start(const std::string& deviceId);

    bool PrivacyOptionRequired() const { return privacyOptionRequired_; }
    void SetPrivacyOptionRequired(bool required);

    // The consent library's privacy-options form; an error on its dismissal is only logged.
    void ShowPrivacyOptionsForm();
    // Forgets the consent the library has stored.
    void Reset();

private:
    // Every error of the consent library ends the flow as complete, so the ads never wait on it.
    bool EndedByError(const std::string& error);
    void OnUpdated(const std::string& error);
    void OnFormDone(const std::string& error);

    bool privacyOptionRequired_ = false;
};
