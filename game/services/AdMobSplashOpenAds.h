#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/time/Routine.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"

// The game's side of the splash and app-open ads: wires the plug-in's callbacks, silences the
// game while an app-open ad is on screen, and starts the splash.
class AdMobSplashOpenAds : public MonoSingleton<AdMobSplashOpenAds> {
public:
    static constexpr float kSplashTimeoutSeconds = 6;

    void InitAndSplashAds(CallBack<> onSplashFinished);
    // Shows the cached app-open ad after `time` seconds.
    eng::Routine WaitToShowAd(float time);

    static void Reflect(eng::FieldTable<AdMobSplashOpenAds>&) {}
};
