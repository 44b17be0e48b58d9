/*
 * Shows rewarded ads from its own slots and falls back to an interstitial, then to the network
 * alert. For its own ads, ShowAds mutes the audio and queues the restore and the caller's
 * callback, the handlers record the reward and the end, and Update hands the reward flag to the
 * queued actions. The interstitial path uses the queue and muting of AdMobInterstitialAds instead.
 */
#include "game/services/AdMobRewardedAds.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/framework/AdStandInScript.h"
#include "game/framework/MyConst.h"
#include "game/framework/MyFlurry.h"
#include "game/framework/SdkWorker.h"
#include "game/services/AdMobInterstitialAds.h"

void AdMobRewardedAds::Reflect(eng::FieldTable<AdMobRewardedAds>& t) {
    t.Field("adsCount", &AdMobRewardedAds::adsCount);
}

void AdMobRewardedAds::OnDestroy() {
    rewardedAds_.Clear();
    sdk_.reset();
}

std::shared_ptr<SdkWorker> AdMobRewardedAds::Sdk() {
    if (!sdk_)
        if (eng::MainThreadQueue* queue = SdkWorker::MainThreadOfWorld("AdMobRewardedAds"))
            sdk_ = std::make_shared<SdkWorker>(*queue);
    return sdk_;
}

// The object is kept across scene changes so the slots and loaded ads survive them. One request is
// made per counted ad; a count of zero or less makes none.
void AdMobRewardedAds::InitRewardAds(int adCount) {
    eng::World::Current().DontDestroyOnLoad(gameObject());
    adsCount = adCount;
    for (int i = 0; i < adsCount; ++i) RequestRewardedAd();
}

void AdMobRewardedAds::RequestRewardedAd() {
    std::shared_ptr<SdkWorker> sdk = Sdk();
    if (!sdk) return;
    eng::Debug::Log("start load RewardedAd");
    // Taken before the load begins, so an ad still loading counts as a slot and ShowAds does not
    // request more on top of it.
    const int request = rewardedAds_.Add();
    eng::Ref<AdMobRewardedAds> self(this);
    StandInInterstitial::Load(sdk, MyConst::MyGameId().Ad_video, AdStandInScript::Current().rewardedFills,
                              [self, request](std::shared_ptr<StandInInterstitial> ad, const std::string& error) {
                                  if (AdMobRewardedAds* ads = self.get()) ads->OnLoaded(request, std::move(ad), error);
                              });
}

void AdMobRewardedAds::OnLoaded(int request, std::shared_ptr<StandInInterstitial> ad, const std::string& error) {
    // Noted before the move, because ad is null afterwards whether or not the load succeeded.
    const bool loaded = ad != nullptr;
    if (!rewardedAds_.Fill(request, std::move(ad))) return;
    if (loaded) eng::Debug::LogError("激励视频加载成功");
    else eng::Debug::LogError("激励视频加载失败 with error : " + error);
}

void AdMobRewardedAds::Show(StandInInterstitial& ad) {
    eng::Ref<AdMobRewardedAds> self(this);
    const StandInInterstitial* shown = &ad;
    StandInInterstitial::Handlers handlers;
    handlers.earned = [self](const std::string& type, int amount) {
        // Only a flag is set here; the callback learns of it when Update runs, which needs closed
        // or failedToShow to have set canCallBack_.
        if (AdMobRewardedAds* ads = self.get()) ads->isReward_ = true;
        eng::Debug::Log("激励视频获得奖励 " + type + "   " + std::to_string(amount));
    };
    handlers.closed = [self, shown] {
        AdMobRewardedAds* ads = self.get();
        if (!ads) return;
        ads->canCallBack_ = true;
        ads->rewardedAds_.Remove(shown);
        // Keeps the number of slots steady after a normal close. The failure handler does not
        // reload, so the refill then happens in ShowAds once the list is empty.
        ads->RequestRewardedAd();
        eng::Debug::Log("激励视频关闭");
    };
    handlers.failedToShow = [self, shown](const std::string& error) {
        AdMobRewardedAds* ads = self.get();
        if (!ads) return;
        ads->canCallBack_ = true;
        // Removed and destroyed, so that the failed ad's handle does not linger.
        ads->rewardedAds_.Remove(shown);
        eng::Debug::Log("激励视频没显示出来 with error : " + error);
    };
    ad.Show(std::move(handlers));
}

// The first choice that is ready wins: own ad, interstitial, alert. In the alert case call is not
// run at all.
void AdMobRewardedAds::ShowAds(const CallBack<bool>& call) {
    if (rewardedAds_.empty())
        for (int i = 0; i < adsCount; ++i) RequestRewardedAd();
    if (StandInInterstitial* ad = rewardedAds_.FirstShowable()) {
        ChangeAudioVolume(0);
        // Goes in before the caller's callback so the audio is restored first; it ignores the
        // reward value that Update passes to every entry.
        rewardedAdsQueue_.push_back([](bool) { ChangeAudioVolume(1); });
        rewardedAdsQueue_.push_back(call);
        MyFlurry::LogEvent("播放激励视频的次数");
        Show(*ad);
        return;
    }
    AdMobInterstitialAds* interstitial = AdMobInterstitialAds::Instance();
    if (interstitial->HaveLoadedAds()) {
        MyFlurry::LogEvent("激励视频播放出插屏的次数");
        // The overload without an argument runs its callback only when the content opened, so true
        // is the one value call can receive on this path.
        interstitial->ShowAds_FakeReward(CallBack<>([call] {
            if (call) call(true);
        }));
        return;
    }
    AdMobInterstitialAds::ShowNetworkAlert();
}

void AdMobRewardedAds::ShowAds(const CallBack<>& call) {
    ShowAds(CallBack<bool>([call](bool earned) {
        if (earned && call) call();
    }));
}

void AdMobRewardedAds::Update() {
    if (!canCallBack_) return;
    // Swapping the queue out first lets an action show another ad and queue more without
    // disturbing this loop; the new entries wait for that ad's end.
    std::vector<CallBack<bool>> due;
    due.swap(rewardedAdsQueue_);
    // ShowAds queues call untested, so an empty callback is skipped here. Every entry gets the
    // same isReward_, which is reset only after the loop.
    for (const CallBack<bool>& action : due)
        if (action) action(isReward_);
    canCallBack_ = false;
    isReward_ = false;
}

void AdMobRewardedAds::ChangeAudioVolume(float volume) { AdMobInterstitialAds::ChangeAudioVolume(volume); }
