#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"

class SdkWorker;

// The desktop's stand-in for the consent library that goes with the ads SDK. Its answers follow
// AdStandInScript::Current().consent, and, as the real library's, arrive later through the SDK's
// worker. It never reaches a network: a scripted update error stands for a device offline.
class StandInConsent : public MonoSingleton<StandInConsent> {
public:
    enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        // Empty: no debug geography.
        std::string testDeviceHashedId;
    };
    // An empty error text is success.
    using Done = CallBack<const std::string&>;

    void RequestConsentInfoUpdate(const RequestParameters& parameters, Done done);
    void LoadAndShowConsentFormIfRequired(Done done);
    void ShowPrivacyOptionsForm(Done done);
    void ResetConsentInformation();

    bool CanRequestAds() const { return canRequestAds_; }
    PrivacyOptionsRequirementStatus privacyOptionsRequirementStatus() const { return privacyOptions_; }

    void Init() override;
    void OnDestroy() override;
    static void Reflect(eng::FieldTable<StandInConsent>&) {}

private:
    void Report(Done done, std::string error);

    bool formRequired_ = false;
    bool canRequestAds_ = false;
    PrivacyOptionsRequirementStatus privacyOptions_ = PrivacyOptionsRequirementStatus::Unknown;
    std::shared_ptr<SdkWorker> sdk_;
};
