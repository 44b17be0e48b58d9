/*
 * Builds and sends GET requests to the promotion service. Get stops early while no origin is set;
 * otherwise Url joins origin, path and encoded query, and the result goes to eng::Http with the
 * callback. The origin is one shared setting, so SetOrigin has to run before the first request
 * that should be sent.
 */
#include "game/services/PromoServer.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/Debug.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Http.h"

namespace {

std::string& OriginSetting() {
    static std::string origin;
    return origin;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

const std::string& PromoServer::Origin() { return OriginSetting(); }

// Trailing slashes go because Url adds the path directly after the origin: "host//" with "/a"
// gives "host/a".
void PromoServer::SetOrigin(std::string origin) {
    while (!origin.empty() && origin.back() == '/') origin.pop_back();
    OriginSetting() = std::move(origin);
}

std::string PromoServer::PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : value) {
        // A plain char may be negative above 127, which would spoil the shift and the table index
        // below.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string PromoServer::Url(std::string_view path, Query query) {
    std::string url = Origin();
    url += path;
    // Only the first pair gets the question mark: "/a" with x=1 and y=2 gives "/a?x=1&y=2", and an
    // empty query adds nothing.
    char separator = '?';
    for (const auto& [key, value] : query) {
        url += separator;
        url += key;
        url += '=';
        url += PercentEncode(value);
        separator = '&';
    }
    return url;
}

std::string PromoServer::Get(std::string_view path, Query query, eng::HttpClient::Callback done) {
    if (!Configured()) {
        eng::Debug::Log("No promotion service is set: " + std::string(path) + " is not asked for");
        return {};
    }
    std::string url = Url(path, query);
    eng::Http::GetText(url, std::move(done));
    return url;
}

std::string PromoServer::RandomFraction() {
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), eng::Random::Range(0.0f, 1.0f));
    return error == std::errc() ? std::string(text.data(), end) : "0";
}

std::string PromoServer::TwelveHourTime() {
    const eng::LocalDateTime now = eng::Clock::Now();
    // Hours 0 and 12 both read as 12, so 00:05:09 gives "120509" and 13:05:09 gives "010509".
    const int hour = now.hour % 12 == 0 ? 12 : now.hour % 12;
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "%02d%02d%02d", hour, now.minute, now.second);
    return text.data();
}
