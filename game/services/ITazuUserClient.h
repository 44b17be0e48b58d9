#pragma once
#include <string>

#include "game/framework/CallBack.h"

// What the publisher's user-centre and native analytics plug-ins offer the game on a platform.
class ITazuUserClient {
public:
    virtual ~ITazuUserClient() = default;
    virtual void ShowUC() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowProtocol() = 0;
    // callback runs on the main thread once the native parents' check has been passed.
    virtual void ShowParentVerify(CallBack<> callback) = 0;
    virtual bool IsLogined(bool needLogin) = 0;
    virtual void ShowFirstParentSetting() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    // The value as the plug-in's text form of a string, int, float, double or bool.
    virtual void LogEvent(const std::string& name, const std::string& property, const std::string& value) = 0;
};
