/*
 * Controls the banner's life: LoadBanner creates the view hidden, the load answer sets loaded, and
 * ShowBanner works only after that. isShow is the state the rest depends on: it decides the height
 * that HeightInPixels gives and whether Update watches for rotation. Every change of height goes
 * out through ReportHeight.
 */
#include "game/interaction/AdMobBannerAds.h"

#include "engine/core/EngineScene.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/time/Waits.h"
#include "game/framework/MyConst.h"
#include "game/framework/SdkWorker.h"
#include "game/framework/SelectRoomMag.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/StandInBanner.h"

void AdMobBannerAds::Init() { eng::World::Current().DontDestroyOnLoad(gameObject()); }

void AdMobBannerAds::Start() { curDeviceOrientation = eng::Device::orientation(); }

void AdMobBannerAds::OnDestroy() {
    bannerView_.reset();
    sdk_.reset();
}

float AdMobBannerAds::HeightInPixels() const { return bannerView_ && isShow ? bannerView_->GetHeightInPixels() : 0.0f; }

void AdMobBannerAds::LoadBanner() {
    // A second call while a view exists does nothing, so there is one view at a time.
    if (bannerView_) return;
    if (!sdk_)
        if (eng::MainThreadQueue* queue = SdkWorker::MainThreadOfWorld("AdMobBannerAds"))
            sdk_ = std::make_shared<SdkWorker>(*queue);
    // Without a main-thread queue there is no worker to carry the answer, so no view is made and a
    // later call may try again.
    if (!sdk_) return;
    bannerView_ = std::make_shared<StandInBanner>(sdk_, MyConst::MyGameId().Ad_banner);
    loaded = false;
    // The answer comes later, when this component may be gone, so the callback holds a Ref and
    // checks it.
    eng::Ref<AdMobBannerAds> self(this);
    bannerView_->LoadAd([self](const std::string& error) {
        AdMobBannerAds* banner = self.get();
        if (!banner) return;
        banner->loaded = error.empty();
        if (error.empty()) eng::Debug::Log("Handle Admob Banner Loaded");
        else eng::Debug::LogError("Banner view failed to load an ad with error : " + error);
    });
    HideBanner();
}

void AdMobBannerAds::ShowBanner() {
    eng::EngineScene* active = eng::World::Current().activeScene();
    // The start sequence is recognised either by the active scene's name or by the game's own
    // scene value; one match is enough to keep the banner away.
    if (active && active->name() == "Start") return;
    if (MyGlobal::HasInstance() && MyGlobal::Instance()->ActiveScene_Enum == SceneNameType::Main_Start) return;
    if (!loaded) return;
    eng::Debug::Log("show banner----");
    if (!bannerView_) {
        LoadBanner();
        return;
    }
    eng::Debug::Log("show banner----real");
    bannerView_->Show();
    isShow = true;
    ReportHeight(bannerView_->GetHeightInPixels());
}

void AdMobBannerAds::HideBanner() {
    if (!bannerView_) return;
    // Cleared before the report, so HeightInPixels already agrees with the 0 sent to listeners.
    isShow = false;
    bannerView_->Hide();
    ReportHeight(0);
}

void AdMobBannerAds::ReportHeight(float pixels) {
    // The report is for the screen fitting; with no room selection in the world nobody listens.
    if (SelectRoomMag::HasInstance()) SelectRoomMag::Instance()->BannerHeightInPixel.Invoke(pixels);
}

void AdMobBannerAds::Update() {
    if (isShow && eng::Device::orientation() != curDeviceOrientation) StartCoroutine(ReportWhileRotating());
}

eng::Routine AdMobBannerAds::ReportWhileRotating() {
    // The first step runs now, in the frame that noticed the turn, so one routine starts per turn.
    for (float elapsed = 0; elapsed < kRotationReportSeconds; elapsed += eng::Time::deltaTime()) {
        eng::Debug::Log("手机翻转，更新Banner广告适配");
        // Storing the new orientation makes the comparison in Update false again. Without it,
        // Update would start another routine on each frame.
        curDeviceOrientation = eng::Device::orientation();
        ReportHeight(HeightInPixels());
        co_await eng::NextFrame();
    }
}
