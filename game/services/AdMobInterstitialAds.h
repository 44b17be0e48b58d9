#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/AdSlots.h"

class SdkWorker;

// Full-screen advertisements, shown when the player goes back from a scene. One ad is kept
// loaded; after an ad closes none shows for kCoolDownSeconds; while one is on screen the game's
// sound and music are silent. The ad network's results only change the slot list and the flags,
// on the main thread; what an ad's end does to the game runs from a queue the next frame empties.
class AdMobInterstitialAds : public MonoSingleton<AdMobInterstitialAds> {
public:
    static constexpr double kCoolDownSeconds = 30;

    // The tracking answer, stored by the start-up scene.
    static inline bool attyes = true;
    static bool isInitMobileAdsSDK() { return initMobileAdsSdk_; }

    int adsCount = 1;

    static void InitMobileAds();
    static void InitAdmob();
    void InitInterstitialAds(int adCount, bool);
    void RequestInterstitial();
    bool HaveLoadedAds() const;
    // Shows an ad when the cool-down allows and one is ready; call runs once, at once when no ad
    // shows, else on the main thread after the ad has ended.
    void ShowAds(const CallBack<>& call);
    // An interstitial in place of a rewarded ad, with no cool-down: call learns whether the ad's
    // content opened. With no ad ready the network alert shows and call never runs.
    void ShowAds_FakeReward(const CallBack<bool>& call);
    // As above; call runs only when the content opened.
    void ShowAds_FakeReward(const CallBack<>& call);
    static void ChangeAudioVolume(float volume);

    // The slots, loading ones included, and the end of the running cool-down (unscaled seconds).
    size_t slotCount() const { return interstitialAds_.size(); }
    // The network alert of an ad that was asked for with none to give, in the player's language.
    static void ShowNetworkAlert();
    double coolDownEnd() const { return toTime_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<AdMobInterstitialAds>& t);

private:
    static double Now();
    std::shared_ptr<SdkWorker> Sdk();
    void OnLoaded(int request, std::shared_ptr<StandInInterstitial> ad, const std::string& error);
    void AttachHandlers(StandInInterstitial& ad);
    // Mutes the game, queues restoring it and then `then`, and shows the ad.
    void Show(StandInInterstitial& ad, CallBack<> then);
    void RequestWhenEmpty();

    static inline bool initMobileAdsSdk_ = false;

    std::vector<CallBack<>> interstitialAdsQueue_;
    AdSlots interstitialAds_;
    bool canAdCallBack_ = false;
    bool isContentOpened_ = false;
    // A monotonic time, so setting the wall clock back cannot block ads.
    double toTime_ = 0;
    std::shared_ptr<SdkWorker> sdk_;
};
