/*
 * Decides whether a link may be opened and hands the accepted ones to the desktop. Open first asks
 * ToBrowserAddress for a final https address, and only that address, not the link as given, goes
 * on. It then either goes into the platform module's record or to Launch, which starts xdg-open.
 * The module is optional: without a current world, links are still launched.
 */
#include "engine/platform/Url.h"

#include <curl/curl.h>
#include <spawn.h>

#include <cctype>
#include <cstring>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"

// The C headers need not declare this variable; it is passed on so that the child inherits this
// process's environment.
extern char** environ;

namespace eng {

namespace {

constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";
// The one query a store link may carry: the rating button opens the app's page at its reviews.
constexpr std::string_view kAllReviews = "&showAllReviews=true";

bool IsWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// A well-formed https address with a host and no spaces or control characters, which a browser
// (or the script behind xdg-open) could read as something else.
bool IsPlainHttps(std::string_view link, std::string& reason) {
    // The comparison is unsigned, so bytes of non-ASCII text pass while everything from 0 up to
    // the space is rejected.
    for (char c : link)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) {
            reason = "it contains spaces or control characters";
            return false;
        }
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const std::string text(link);
    char* scheme = nullptr;
    char* host = nullptr;
    // The chain stops at the first failure, so scheme is set before strcmp reads it. Pointers that
    // were not reached stay null, which curl_free accepts.
    bool ok = url && curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK &&
              curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
              std::strcmp(scheme, "https") == 0 &&
              curl_url_get(url.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && *host;
    curl_free(scheme);
    curl_free(host);
    if (!ok) reason = "only https:// and market:// links are opened";
    return ok;
}

}  // namespace

// Needs at least two dot-separated parts, each starting with a letter: "com.example" passes,
// "example" has one part and fails. The loop also runs when start equals the size, so
// "com.example." yields an empty last part and is rejected, as is an empty id.
bool Url::IsPackageName(std::string_view id) {
    size_t parts = 0;
    size_t start = 0;
    while (start <= id.size()) {
        const size_t end = std::min(id.find('.', start), id.size());
        const std::string_view part = id.substr(start, end - start);
        if (part.empty() || !IsWordStart(part[0])) return false;
        for (char c : part)
            if (!IsWordChar(c)) return false;
        ++parts;
        start = end + 1;
    }
    return parts >= 2;
}

std::optional<std::string> Url::ToBrowserAddress(std::string_view link, std::string& reason) {
    if (link.starts_with(kMarketPrefix)) {
        std::string_view id = link.substr(kMarketPrefix.size());
        // The one permitted suffix is cut off before the check. Any other query leaves characters
        // such as & or = in the id, which IsPackageName rejects, so the accepted id needs no
        // escaping in the store address.
        const bool allReviews = id.ends_with(kAllReviews);
        if (allReviews) id.remove_suffix(kAllReviews.size());
        if (IsPackageName(id)) return std::string(kStorePage) + std::string(id) + (allReviews ? std::string(kAllReviews) : "");
        reason = "the store link does not name a plain package";
        return std::nullopt;
    }
    if (link.starts_with("https://") && IsPlainHttps(link, reason)) return std::string(link);
    // Keeps the more exact reason IsPlainHttps may have given. The caller should pass in an empty
    // string, since older text would be kept too.
    if (reason.empty()) reason = "only https:// and market:// links are opened";
    return std::nullopt;
}

bool Url::Open(std::string_view link) {
    std::string reason;
    const std::optional<std::string> address = ToBrowserAddress(link, reason);
    if (!address) {
        Debug::LogError("Url: refused to open \"" + std::string(link) + "\": " + reason);
        return false;
    }
    PlatformModule* platform = World::HasCurrent() ? World::Current().GetModule<PlatformModule>() : nullptr;
    // Recording replaces the browser: the address is stored, nothing is started, and the caller
    // still gets true.
    if (platform && platform->settings().recordOpenedUrls) {
        platform->RecordOpenedUrl(*address);
        return true;
    }
    return Launch(*address);
}

bool Url::Launch(const std::string& address) {
    // The argument vector needs writable char pointers, so both strings are local copies that live
    // until the spawn call has returned.
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH and returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Debug::LogError("Url: could not start xdg-open for " + address + ": " + std::strerror(error));
        return false;
    }
    // An exited child stays a zombie until its parent waits for it, so the process id goes to the
    // module instead of being dropped.
    if (PlatformModule* platform = World::HasCurrent() ? World::Current().GetModule<PlatformModule>() : nullptr)
        platform->AdoptChildProcess(child);
    // True means that xdg-open was started, not that a page was shown.
    return true;
}

}  // namespace eng
