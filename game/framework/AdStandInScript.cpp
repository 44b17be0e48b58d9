#include "game/framework/AdStandInScript.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/platform/Files.h"

namespace {

std::optional<AdStandInScript>& Loaded() {
    // A local static is built on the first call, so it is ready even if other static initialisers
    // ask for it.
    static std::optional<AdStandInScript> loaded;
    return loaded;
}

void ReadFlag(const nlohmann::json& j, const char* key, bool& out, std::string_view where) {
    auto it = j.find(key);
    // A missing key silently keeps the default. A wrong type such as 1 or "true" keeps it too, but
    // is logged.
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else eng::Debug::LogError("Ads: \"" + std::string(key) + "\" in " + std::string(where) + " is not true or false");
}

void ReadConsent(const nlohmann::json& j, AdStandInScript::Consent& out, std::string_view where) {
    using Consent = AdStandInScript::Consent;
    static constexpr std::pair<const char*, Consent> kNames[] = {{"notRequired", Consent::NotRequired},
                                                                 {"required", Consent::Required},
                                                                 {"updateError", Consent::UpdateError},
                                                                 {"formError", Consent::FormError}};
    auto it = j.find("consent");
    if (it == j.end()) return;
    for (const auto& [name, consent] : kNames)
        if (*it == name) {
            out = consent;
            return;
        }
    eng::Debug::LogError("Ads: \"consent\" in " + std::string(where) +
                         " is not one of notRequired, required, updateError, formError");
}

}  // namespace

AdStandInScript AdStandInScript::Parse(std::string_view json, std::string_view where) {
    AdStandInScript script;
    // With exceptions off, malformed text gives a discarded value, which is not an object; it
    // takes the same path as valid JSON of another kind, such as an array.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        eng::Debug::LogError("Ads: " + std::string(where) + " is not a JSON object; no ads are served");
        return script;
    }
    ReadFlag(j, "interstitialFills", script.interstitialFills, where);
    ReadFlag(j, "interstitialOpens", script.interstitialOpens, where);
    ReadFlag(j, "rewardedFills", script.rewardedFills, where);
    ReadFlag(j, "rewardedWatchedToEnd", script.rewardedWatchedToEnd, where);
    ReadFlag(j, "bannerFills", script.bannerFills, where);
    ReadConsent(j, script.consent, where);
    return script;
}

AdStandInScript AdStandInScript::Load(const eng::Files& files) {
    const std::optional<std::string> text = files.Read(kFile);
    // A missing file is normal and gives the defaults without a log entry.
    return text ? Parse(*text, kFile) : AdStandInScript{};
}

AdStandInScript& AdStandInScript::Current() {
    std::optional<AdStandInScript>& loaded = Loaded();
    if (!loaded) {
        eng::Files* files = eng::Files::Persistent();
        // Defaults are stored as well, so a file written later is not seen until Reset.
        loaded = files ? Load(*files) : AdStandInScript{};
    }
    return *loaded;
}

// References obtained from Current are no longer valid after this call.
void AdStandInScript::Reset() { Loaded().reset(); }
