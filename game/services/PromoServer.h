#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/HttpClient.h"

// The maker's promotion web service: where it answers, and how the game writes its requests.
// The origin is a setting (--promo-server; tests point it at a loopback server). No origin is
// built in: the desktop build knows no promotion service, so by default it asks nothing and shows
// no promotions.
class PromoServer {
public:
    // The game's own package id, which the service is asked about.
    static constexpr const char* kPackageId = "com.playhouse.pretendplay";
    // The desktop build stands in for the Android one: the store links it gets are Android's.
    static constexpr const char* kPlatform = "android";

    static const std::string& Origin();
    static bool Configured() { return !Origin().empty(); }
    // An origin such as "https://host" or "http://127.0.0.1:8080", without a trailing slash.
    static void SetOrigin(std::string origin);

    using Query = std::initializer_list<std::pair<const char*, std::string>>;
    // Sends a GET for path and query and returns its URL; with no origin set it logs that and
    // returns an empty URL, and `done` is never called.
    static std::string Get(std::string_view path, Query query, eng::HttpClient::Callback done);
    // Origin + path + "?" + each key=value, the values percent-encoded.
    static std::string Url(std::string_view path, Query query);
    // A number from 0 to 1 that only defeats caches, written with "." in every locale.
    static std::string RandomFraction();
    // The local time of day as "hhmmss" on a 12-hour clock (01 to 12).
    static std::string TwelveHourTime();
    static std::string PercentEncode(std::string_view value);
};
