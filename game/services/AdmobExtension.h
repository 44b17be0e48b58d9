#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/services/IAdmobExtClient.h"

namespace TazuAdExt {

// The game's way to the splash and app-open ad plug-in, and the collector of its callbacks. Every
// operation waits for Init, except that a splash asked for before it completes at once.
class AdmobExtension {
public:
    eng::Event<> SplashCompleteCallback;
    eng::Event<const std::string&> SplashFailedCallback;
    eng::Event<> OpenAdLoadedCallback;
    eng::Event<const std::string&> OpenAdFailedCallback;
    eng::Event<> OpenAdShowedCallback;
    eng::Event<> OpenAdCompleteCallback;

    static AdmobExtension& Instance();
    // Tests and other platforms hand in their client.
    explicit AdmobExtension(std::unique_ptr<IAdmobExtClient> client);

    void Init();
    void InitSplash(const std::string& adId);
    void ShowSplash(float timeoutInSeconds);
    void CacheOpenAd(const std::string& adId, int count);
    void ShowOpenAd();
    bool IsInBackground();
    void AddTestDevice(const std::string& device);
    bool IsFromBackground();
    bool inited() const { return inited_; }

    // The plug-in's callbacks.
    void OnSplashComplete() { SplashCompleteCallback.Invoke(); }
    void OnSplashFailed(const std::string& reason);
    void OnOpenAdLoaded() { OpenAdLoadedCallback.Invoke(); }
    void OnOpenAdFailed(const std::string& reason) { OpenAdFailedCallback.Invoke(reason); }
    void OnOpenAdShowed() { OpenAdShowedCallback.Invoke(); }
    void OnOpenAdComplete() { OpenAdCompleteCallback.Invoke(); }

private:
    std::unique_ptr<IAdmobExtClient> client_;
    bool inited_ = false;
};

}  // namespace TazuAdExt
