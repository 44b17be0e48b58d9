#pragma once
#include <memory>
#include <string>

#include "game/framework/CallBack.h"
#include "game/services/ITazuUserClient.h"

// The game's way to the publisher's user centre (its pages, the login state and a native
// parents' check) and to its native analytics. Started once, when the first scene has loaded.
class TazuUser {
public:
    static void DoInit();
    static void ShowUC();
    static void ShowPrivacy();
    static void ShowProtocol();
    static void ShowParentVerify(CallBack<> callback);
    static bool IsLogined(bool needLogin);
    static void ShowFirstParentSetting();
    // Runs the callback at once: the desktop has no first privacy page of the plug-in.
    static void ShowPrivacyAtFirst(const CallBack<>& callback);
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& property, const std::string& value);
    // A text literal is a string value, not a bool.
    static void LogEvent(const std::string& name, const std::string& property, const char* value);
    static void LogEvent(const std::string& name, const std::string& property, int value);
    static void LogEvent(const std::string& name, const std::string& property, float value);
    static void LogEvent(const std::string& name, const std::string& property, double value);
    static void LogEvent(const std::string& name, const std::string& property, bool value);

    static bool inited() { return client_ != nullptr; }

private:
    static ITazuUserClient* Client();

    static inline std::unique_ptr<ITazuUserClient> client_;
};
