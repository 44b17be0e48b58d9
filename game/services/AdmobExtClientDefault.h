#pragma once
#include "game/services/IAdmobExtClient.h"

namespace TazuAdExt {

// The client where the splash and app-open plug-in does not exist, as on the desktop: nothing
// shows, a splash completes at once so that whoever waits for it goes on, and the app counts as
// in the background.
class AdmobExtClientDefault : public IAdmobExtClient {
public:
    void Init() override {}
    void InitSplash(const std::string&) override {}
    void ShowSplash(float timeoutInSeconds) override;
    void CacheOpenAd(const std::string&, int) override {}
    void ShowOpenAd() override {}
    bool IsAppBackground() override { return true; }
    void AddTestDevice(const std::string&) override {}
    bool IsFromBackground() override { return true; }
};

}  // namespace TazuAdExt
