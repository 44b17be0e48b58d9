/*
 * Turns a JSON settings text into a record of ids. Load fetches the text resource and hands it to
 * Parse, which fills one field per key through ReadId. Each key fails alone, so a bad entry costs
 * only its own field.
 */
#include "game/framework/MyID.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/data/TextAsset.h"

namespace {

void ReadId(const nlohmann::json& j, const char* key, std::string& out, std::string_view where) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
    else eng::Debug::LogError("MyID: no text \"" + std::string(key) + "\" in " + std::string(where));
}

}  // namespace

MyID MyID::Parse(std::string_view json, std::string_view where) {
    MyID ids;
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // ends in the check below; the empty text Load passes when it has no resource takes the same
    // way.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        eng::Debug::LogError("MyID: " + std::string(where) + " is not a JSON object");
        return ids;
    }
    ReadId(j, "Ad_interstitial", ids.Ad_interstitial, where);
    ReadId(j, "Ad_banner", ids.Ad_banner, where);
    ReadId(j, "Ad_video", ids.Ad_video, where);
    ReadId(j, "Ad_splash", ids.Ad_splash, where);
    ReadId(j, "Ad_open", ids.Ad_open, where);
    ReadId(j, "platformID", ids.platformID, where);
    return ids;
}

MyID MyID::Load() {
    auto text = eng::Resources::LoadShared<eng::TextAsset>(kResource);
    return Parse(text ? std::string_view(text->text()) : std::string_view(), kResource);
}
