#pragma once
#include <string>

namespace TazuAdExt {

// What the splash and app-open ad plug-in offers the game on a platform.
class IAdmobExtClient {
public:
    virtual ~IAdmobExtClient() = default;
    virtual void Init() = 0;
    virtual void InitSplash(const std::string& adId) = 0;
    virtual void ShowSplash(float timeoutInSeconds) = 0;
    virtual void CacheOpenAd(const std::string& adId, int count) = 0;
    virtual void ShowOpenAd() = 0;
    virtual bool IsAppBackground() = 0;
    virtual void AddTestDevice(const std::string& device) = 0;
    virtual bool IsFromBackground() = 0;
};

}  // namespace TazuAdExt
