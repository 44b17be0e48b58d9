#include "game/services/AdMobInterstitialAds.h"

void AdMobInterstitialAds::InitMobileAds() {
    eng::Debug::Log(attyes ? "Ads: consent flow and ads SDK started" : "Ads: ads SDK started without consent flow");
}

void AdMobInterstitialAds::InitInterstitialAds(int adCount, bool) {
    adCount_ = adCount;
    eng::World::Current().DontDestroyOnLoad(gameObject());
    RequestAds();
}

void AdMobInterstitialAds::ShowAds(const CallBack<>& callback) {
    // Nothing is ever loaded here, so ask again and let the caller go on at once.
    RequestAds();
    if (callback) callback();
}

void AdMobInterstitialAds::RequestAds() { requested_ += adCount_; }
