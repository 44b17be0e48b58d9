#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"
#include "game/services/AdSlots.h"

class SdkWorker;

// Rewarded ads: one kept loaded and shown on request, telling the caller whether the reward was
// earned. With none ready an interstitial stands in (earned when its content opened); with
// nothing at all the network alert shows. The network's results only change the slots and the
// flags; the caller's callback runs on the main thread from a queue the next frame empties.
class AdMobRewardedAds : public MonoSingleton<AdMobRewardedAds> {
public:
    int adsCount = 1;

    void InitRewardAds(int adCount);
    void RequestRewardedAd();
    void ShowAds(const CallBack<bool>& call);
    // As above; call runs only when the reward was earned.
    void ShowAds(const CallBack<>& call);
    static void ChangeAudioVolume(float volume);

    size_t slotCount() const { return rewardedAds_.size(); }
    bool HaveLoadedAds() const { return rewardedAds_.FirstShowable() != nullptr; }

    void Update() override;
    void OnDestroy() override;
    static void Reflect(eng::FieldTable<AdMobRewardedAds>& t);

private:
    std::shared_ptr<SdkWorker> Sdk();
    void OnLoaded(int request, std::shared_ptr<StandInInterstitial> ad, const std::string& error);
    void Show(StandInInterstitial& ad);

    std::vector<CallBack<bool>> rewardedAdsQueue_;
    AdSlots rewardedAds_;
    bool canCallBack_ = false;
    bool isReward_ = false;
    std::shared_ptr<SdkWorker> sdk_;
};
