#pragma once
#include <string>
#include <string_view>

// The advertisement unit ids and the store app id. They are settings, read from the resource
// kResource; a missing or malformed setting is logged and left empty.
struct MyID {
    static constexpr const char* kResource = "general/config/GameIds";

    std::string Ad_interstitial;
    std::string Ad_banner;
    std::string Ad_video;
    std::string Ad_splash;
    std::string Ad_open;
    std::string platformID;

    static MyID Parse(std::string_view json, std::string_view where);
    static MyID Load();
};
