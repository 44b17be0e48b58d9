/*
 * Wires the ad extension's events to logging, audio and the caller's callback, then starts it,
 * shows the splash ad and caches an open ad. The open ad is shown later through WaitToShowAd; its
 * showed event mutes the game and its complete event restores the sound.
 */
#include "game/services/AdMobSplashOpenAds.h"

#include "engine/time/Waits.h"
#include "game/framework/MyConst.h"
#include "game/services/AdMobInterstitialAds.h"
#include "game/services/AdmobExtension.h"

void AdMobSplashOpenAds::InitAndSplashAds(CallBack<> onSplashFinished) {
    eng::World::Current().DontDestroyOnLoad(gameObject());
    TazuAdExt::AdmobExtension& ext = TazuAdExt::AdmobExtension::Instance();
    // All callbacks are added before Init and the calls after it, so an event raised during those
    // calls already finds its listener.
    ext.SplashCompleteCallback.Add(this, [onSplashFinished = std::move(onSplashFinished)] {
        if (onSplashFinished) onSplashFinished();
        eng::Debug::Log("Splash Complete");
    });
    ext.SplashFailedCallback.Add(this, [](const std::string& reason) { eng::Debug::Log("Splash failed " + reason); });
    ext.OpenAdCompleteCallback.Add(this, [] {
        eng::Debug::Log("open ad complete");
        AdMobInterstitialAds::ChangeAudioVolume(1);
    });
    ext.OpenAdFailedCallback.Add(this, [](const std::string& reason) { eng::Debug::Log("open ad failed " + reason); });
    ext.OpenAdShowedCallback.Add(this, [] {
        eng::Debug::Log("open ad showed");
        AdMobInterstitialAds::ChangeAudioVolume(0);
    });
    ext.OpenAdLoadedCallback.Add(this, [] { eng::Debug::Log("open ad loaded"); });
    ext.Init();
    const MyID& ids = MyConst::MyGameId();
    eng::Debug::Log("init splash " + ids.Ad_splash);
    ext.InitSplash(ids.Ad_splash);
    // The 6 is fixed text; the timeout used comes from kSplashTimeoutSeconds, so change both
    // together.
    eng::Debug::Log("call show splash timeout 6f");
    ext.ShowSplash(kSplashTimeoutSeconds);
    eng::Debug::Log("call cache " + ids.Ad_open);
    ext.CacheOpenAd(ids.Ad_open, 1);
}

// The delay is spent inside the coroutine, so the caller is not blocked; ShowOpenAd is called once
// when it is over.
eng::Routine AdMobSplashOpenAds::WaitToShowAd(float time) {
    co_await eng::WaitForSeconds(time);
    TazuAdExt::AdmobExtension::Instance().ShowOpenAd();
}
