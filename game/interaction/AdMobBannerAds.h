#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/MonoSingleton.h"

// The banner advertisement at the top of the screen. The desktop never shows one; a test sets
// testBannerHeightInPixels to pretend a banner of that height loads and shows.
class AdMobBannerAds : public MonoSingleton<AdMobBannerAds> {
public:
    static inline int testBannerHeightInPixels = 0;

    bool isShow = false;
    float HeightInPixels() const { return isShow ? static_cast<float>(testBannerHeightInPixels) : 0.0f; }

    void Init() override;
    void LoadBanner();
    void ShowBanner();
    void HideBanner();

    static void Reflect(eng::FieldTable<AdMobBannerAds>&) {}

private:
    bool exists_ = false;
    bool loaded_ = false;
};
