/*
 * Loads interstitial ads into slots, shows the first showable one and holds back the game's
 * reaction until the ad has ended. Show mutes the audio and queues the follow-up actions; the ad's
 * handlers set flags and update the slots; Update then runs the queue on a later step and clears
 * the flags. ShowAds adds a cool-down to this path, while ShowAds_FakeReward skips it and reports
 * whether the content opened.
 */
#include "game/services/AdMobInterstitialAds.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/framework/AudioManager.h"
#include "game/framework/AdStandInScript.h"
#include "game/framework/MyConst.h"
#include "game/interaction/DontDestory.h"
#include "game/framework/SdkWorker.h"
#include "game/services/MyAlert.h"
#include "game/services/StandInConsent.h"
#include "game/services/StandInInterstitial.h"
#include "game/services/UMPController.h"

void AdMobInterstitialAds::Reflect(eng::FieldTable<AdMobInterstitialAds>& t) {
    t.Field("adsCount", &AdMobInterstitialAds::adsCount);
}

// Two ways lead to InitAdmob: the consent event, and the direct call at the end for when no
// consent is needed or it already allows requests. Its own flag makes the second arrival harmless.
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

// Unscaled time keeps the cool-down running while the game's time scale is zero. Without a world
// the clock reads 0.
double AdMobInterstitialAds::Now() {
    return eng::World::HasCurrent() ? eng::World::Current().time().unscaledTime : 0.0;
}

void AdMobInterstitialAds::Start() { toTime_ = Now(); }

void AdMobInterstitialAds::OnDestroy() {
    interstitialAds_.Clear();
    sdk_.reset();
}

// The worker is made on first use. If the world offers no main-thread queue this returns null, and
// RequestInterstitial gives up before adding a slot, so a later request can try again.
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
    // The slot is taken before loading starts, so the list is not empty while an ad is on its way
    // and RequestWhenEmpty does not ask for it twice. The number ties the later result to this
    // slot.
    const int request = interstitialAds_.Add();
    eng::Ref<AdMobInterstitialAds> self(this);
    StandInInterstitial::Load(sdk, MyConst::MyGameId().Ad_interstitial, AdStandInScript::Current().interstitialFills,
                              [self, request](std::shared_ptr<StandInInterstitial> ad, const std::string& error) {
                                  if (AdMobInterstitialAds* ads = self.get()) ads->OnLoaded(request, std::move(ad), error);
                              });
}

void AdMobInterstitialAds::OnLoaded(int request, std::shared_ptr<StandInInterstitial> ad, const std::string& error) {
    // Read before the move below, which leaves ad null.
    const std::string info = ad ? ad->ResponseInfo() : "";
    // A result that Fill does not accept is dropped without a log line.
    if (!interstitialAds_.Fill(request, std::move(ad))) return;
    if (info.empty()) eng::Debug::Log("---插屏加载失败 with error : " + error);
    else eng::Debug::Log("---插屏加载success " + info);
}

bool AdMobInterstitialAds::HaveLoadedAds() const { return interstitialAds_.FirstShowable() != nullptr; }

void AdMobInterstitialAds::RequestWhenEmpty() {
    if (interstitialAds_.empty())
        for (int i = 0; i < adsCount; ++i) RequestInterstitial();
}

void AdMobInterstitialAds::AttachHandlers(StandInInterstitial& ad) {
    eng::Ref<AdMobInterstitialAds> self(this);
    // Serves only as the key for finding the slot to remove; the handlers do not read the ad
    // through it.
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
        ads->interstitialAds_.Remove(shown);
        // A closed ad is replaced at once. After a failure to show, no new request is made here;
        // the next show call makes one if the list is empty.
        ads->RequestInterstitial();
        eng::Debug::Log("---插屏关闭");
    };
    handlers.failedToShow = [self, shown](const std::string& error) {
        AdMobInterstitialAds* ads = self.get();
        if (!ads) return;
        // A failed show also releases the queue, otherwise the game would stay muted and the
        // caller's action would wait.
        ads->canAdCallBack_ = true;
        ads->interstitialAds_.Remove(shown);
        eng::Debug::Log("---插屏没显示出来 with error : " + error);
    };
    ad.Show(std::move(handlers));
}

void AdMobInterstitialAds::Show(StandInInterstitial& ad, CallBack<> then) {
    ChangeAudioVolume(0);
    // Queued ahead of the caller's action, so the sound is back on before that action runs.
    interstitialAdsQueue_.push_back([] { ChangeAudioVolume(1); });
    interstitialAdsQueue_.push_back(std::move(then));
    AttachHandlers(ad);
}

void AdMobInterstitialAds::ShowAds(const CallBack<>& call) {
    // The comparison is strict: with toTime_ at 130, a call at exactly 130 still shows no ad and
    // runs call at once.
    if (toTime_ < Now()) {
        RequestWhenEmpty();
        if (StandInInterstitial* ad = interstitialAds_.FirstShowable()) {
            eng::Debug::Log("---插屏显示");
            eng::Ref<AdMobInterstitialAds> self(this);
            Show(*ad, [self, call] {
                if (call) call();
                // Counted from the moment the queue runs, after call, not from when the ad
                // appeared: an ad whose end is handled at 100 sets toTime_ to 130. A failed show
                // starts the cool-down as well.
                if (AdMobInterstitialAds* ads = self.get()) ads->toTime_ = Now() + kCoolDownSeconds;
            });
            return;
        }
    }
    if (call) call();
}

void AdMobInterstitialAds::ShowAds_FakeReward(const CallBack<bool>& call) {
    RequestWhenEmpty();
    StandInInterstitial* ad = interstitialAds_.FirstShowable();
    if (!ad) {
        ShowNetworkAlert();
        return;
    }
    // Runs before the frame's step clears isContentOpened_, so it tells whether the ad opened.
    eng::Ref<AdMobInterstitialAds> self(this);
    Show(*ad, [self, call] {
        if (call) call(self && self->isContentOpened_);
    });
}

void AdMobInterstitialAds::ShowAds_FakeReward(const CallBack<>& call) {
    ShowAds_FakeReward(CallBack<bool>([call](bool opened) {
        if (opened && call) call();
    }));
}

void AdMobInterstitialAds::ShowNetworkAlert() {
    if (DontDestory::Iszh()) MyAlert::ShowAlertDialog({"网络异常", "啊哦！网络不太好，稍等再试试吧！", "确定"});
    else MyAlert::ShowAlertDialog({"Connect Error", "Ah-oh! The network is not connected. Please try again!", "OK"});
}

void AdMobInterstitialAds::Update() {
    if (!canAdCallBack_) return;
    // A queued action may show another ad and queue more: run only what is queued now.
    std::vector<CallBack<>> due;
    due.swap(interstitialAdsQueue_);
    for (const CallBack<>& action : due) action();
    // Cleared after the actions, since the one queued by ShowAds_FakeReward still has to read
    // isContentOpened_.
    canAdCallBack_ = false;
    isContentOpened_ = false;
}

void AdMobInterstitialAds::ChangeAudioVolume(float volume) {
    AudioManager* audio = AudioManager::Instance();
    audio->ChangeSoundVolume(volume);
    audio->ChangeMusicVolume(volume);
}
