#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"

// Full-screen advertisements. The desktop has no ads SDK: no interstitial ever loads, so every
// ShowAds asks for new ones and completes at once, so the game goes on as after a closed ad.
class AdMobInterstitialAds : public MonoSingleton<AdMobInterstitialAds> {
public:
    // The tracking answer, stored by the start-up scene.
    static inline bool attyes = true;

    static void InitMobileAds();
    void InitInterstitialAds(int adCount, bool);
    void ShowAds(const CallBack<>& callback);

    int adCount() const { return adCount_; }
    int requestedAds() const { return requested_; }

    static void Reflect(eng::FieldTable<AdMobInterstitialAds>&) {}

private:
    void RequestAds();
    int adCount_ = 1;
    int requested_ = 0;
};
