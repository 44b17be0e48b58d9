#pragma once
#include <memory>

#include "engine/core/FieldTableFwd.h"
#include "engine/platform/Device.h"
#include "engine/time/Routine.h"
#include "game/framework/MonoSingleton.h"

class SdkWorker;
class StandInBanner;

// The one banner advertisement, the full screen width along the top edge. Created and loaded
// once at start-up, hidden until an ad has loaded, shown in the rooms and the home screen and
// hidden in the start sequence. Each show, hide and rotation reports its height to the screen
// fitting, which narrows the game camera so that the banner never covers the play area.
class AdMobBannerAds : public MonoSingleton<AdMobBannerAds> {
public:
    // How long after a rotation the height is reported again every frame, while the screen settles.
    static constexpr float kRotationReportSeconds = 1.5f;

    bool isShow = false;
    bool loaded = false;
    eng::ScreenOrientation curDeviceOrientation = eng::ScreenOrientation::LandscapeLeft;

    // The banner's height while it exists and is shown, else 0.
    float HeightInPixels() const;
    bool HasBanner() const { return static_cast<bool>(bannerView_); }

    void Init() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    static void Reflect(eng::FieldTable<AdMobBannerAds>&) {}

private:
    void ReportHeight(float pixels);
    eng::Routine ReportWhileRotating();

    std::shared_ptr<SdkWorker> sdk_;
    std::shared_ptr<StandInBanner> bannerView_;
};
