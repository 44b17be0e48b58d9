#include "game/services/AdMobInterstitialAds.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyConst.h"
#include "game/framework/SdkWorker.h"
#include "game/services/StandInConsent.h"
#include "game/services/StandInInterstitial.h"
#include "game/services/UMPController.h"

void AdMobInterstitialAds::Reflect(eng::FieldTable<AdMobInterstitialAds>& t) {
    t.Field("adsCount", &AdMobInterstitialAds::adsCount);
}

void AdMobInterstitialAds::InitMobileAds() {
    UMPController& consent = UMPController::Instance();
    // One listener for the run: the start screen may show again, and InitAdmob starts once anyway.
    static const bool subscribed = (consent.OnConsentCompleteEvent.Add([] { InitAdmob(); }), true);
    (void)subscribed;
    if (attyes) consent.Start("");
    InitAdmob();
}

void AdMobInterstitialAds::InitAdmob() {
    if (initMobileAdsSdk_) return;
    if (attyes && !StandInConsent::Instance()->CanRequestAds()) return;
    initMobileAdsSdk_ = true;
    eng::Debug::Log("Ads: ads SDK started");
}

double AdMobInterstitialAds::Now() {
    return eng::World::HasCurrent() ? eng::World::Current().time().unscaledTime : 0.0;
}

void AdMobInterstitialAds::Start() { toTime_ = Now(); }

void AdMobInterstitialAds::OnDestroy() {
    for (Slot& slot : interstitialAds_)
        if (slot.ad) slot.ad->Destroy();
    interstitialAds_.clear();
    sdk_.reset();
}

std::shared_ptr<SdkWorker> AdMobInterstitialAds::Sdk() {
    if (!sdk_)
        if (eng::MainThreadQueue* queue = SdkWorker::MainThreadOfWorld("AdMobInterstitialAds"))
            sdk_ = std::make_shared<SdkWorker>(*queue);
    return sdk_;
}

void AdMobInterstitialAds::InitInterstitialAds(int adCount, bool) {
    adsCount = adCount;
    eng::World::Current().DontDestroyOnLoad(gameObject());
    for (int i = 0; i < adsCount; ++i) RequestInterstitial();
}

void AdMobInterstitialAds::RequestInterstitial() {
    std::shared_ptr<SdkWorker> sdk = Sdk();
    if (!sdk) return;
    eng::Debug::Log("start load InterstitialAd");
    const int request = ++nextRequest_;
    interstitialAds_.push_back({request, nullptr});
    eng::Ref<AdMobInterstitialAds> self(this);
    StandInInterstitial::Load(sdk, MyConst::MyGameId().Ad_interstitial,
                              [self, request](std::shared_ptr<StandInInterstitial> ad, const std::string& error) {
                                  if (AdMobInterstitialAds* ads = self.get()) ads->OnLoaded(request, std::move(ad), error);
                              });
}

void AdMobInterstitialAds::OnLoaded(int request, std::shared_ptr<StandInInterstitial> ad, const std::string& error) {
    auto slot = std::find_if(interstitialAds_.begin(), interstitialAds_.end(),
                             [request](const Slot& s) { return s.request == request; });
    if (slot == interstitialAds_.end()) return;
    if (!ad) {
        interstitialAds_.erase(slot);
        eng::Debug::Log("---插屏加载失败 with error : " + error);
        return;
    }
    eng::Debug::Log("---插屏加载success " + ad->ResponseInfo());
    slot->ad = std::move(ad);
}

bool AdMobInterstitialAds::HaveLoadedAds() const { return FirstShowable() != nullptr; }

StandInInterstitial* AdMobInterstitialAds::FirstShowable() const {
    for (const Slot& slot : interstitialAds_)
        if (slot.ad && slot.ad->CanShowAd()) return slot.ad.get();
    return nullptr;
}

void AdMobInterstitialAds::Remove(const StandInInterstitial* ad) {
    auto slot = std::find_if(interstitialAds_.begin(), interstitialAds_.end(),
                             [ad](const Slot& s) { return s.ad.get() == ad; });
    if (slot == interstitialAds_.end()) return;
    std::shared_ptr<StandInInterstitial> removed = std::move(slot->ad);
    interstitialAds_.erase(slot);
    removed->Destroy();
}

void AdMobInterstitialAds::AttachHandlers(StandInInterstitial& ad) {
    eng::Ref<AdMobInterstitialAds> self(this);
    const StandInInterstitial* shown = &ad;
    StandInInterstitial::Handlers handlers;
    handlers.opened = [self] {
        if (AdMobInterstitialAds* ads = self.get()) ads->isContentOpened_ = true;
        eng::Debug::Log("插屏显示");
    };
    handlers.closed = [self, shown] {
        AdMobInterstitialAds* ads = self.get();
        if (!ads) return;
        ads->canAdCallBack_ = true;
        ads->Remove(shown);
        ads->RequestInterstitial();
        eng::Debug::Log("---插屏关闭");
    };
    handlers.failedToShow = [self, shown](const std::string& error) {
        AdMobInterstitialAds* ads = self.get();
        if (!ads) return;
        ads->canAdCallBack_ = true;
        ads->Remove(shown);
        eng::Debug::Log("---插屏没显示出来 with error : " + error);
    };
    ad.Show(std::move(handlers));
}

void AdMobInterstitialAds::ShowAds(const CallBack<>& call) {
    if (toTime_ < Now()) {
        if (interstitialAds_.empty())
            for (int i = 0; i < adsCount; ++i) RequestInterstitial();
        if (StandInInterstitial* ad = FirstShowable()) {
            eng::Debug::Log("---插屏显示");
            ChangeAudioVolume(0);
            interstitialAdsQueue_.push_back([] { ChangeAudioVolume(1); });
            eng::Ref<AdMobInterstitialAds> self(this);
            interstitialAdsQueue_.push_back([self, call] {
                if (call) call();
                if (AdMobInterstitialAds* ads = self.get()) ads->toTime_ = Now() + kCoolDownSeconds;
            });
            AttachHandlers(*ad);
            return;
        }
    }
    if (call) call();
}

void AdMobInterstitialAds::Update() {
    if (!canAdCallBack_) return;
    // A queued action may show another ad and queue more: run only what is queued now.
    std::vector<CallBack<>> due;
    due.swap(interstitialAdsQueue_);
    for (const CallBack<>& action : due) action();
    canAdCallBack_ = false;
    isContentOpened_ = false;
}

void AdMobInterstitialAds::ChangeAudioVolume(float volume) {
    AudioManager* audio = AudioManager::Instance();
    audio->ChangeSoundVolume(volume);
    audio->ChangeMusicVolume(volume);
}
