/*
 * Looks values up in parsed JSON, checking each type before reading it, so a wrong shape gives an
 * empty result.
 */
#include "game/services/PromoJson.h"

namespace PromoJson {

namespace {

const nlohmann::json& Empty(nlohmann::json::value_t type) {
    // Statics, so that Object and Array can return a reference even when the key is not found.
    static const nlohmann::json object = nlohmann::json::object();
    static const nlohmann::json array = nlohmann::json::array();
    return type == nlohmann::json::value_t::array ? array : object;
}

}  // namespace

std::optional<nlohmann::json> ParseObject(std::string_view body) {
    // With exceptions off, malformed text parses to a discarded value, which fails the object
    // check just as a valid "[1]" does.
    nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

std::string String(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const nlohmann::json& Object(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_object() ? *it : Empty(nlohmann::json::value_t::object);
}

const nlohmann::json& Array(const nlohmann::json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : Empty(nlohmann::json::value_t::array);
}

std::optional<std::vector<long long>> Integers(const nlohmann::json& j, const char* key) {
    std::vector<long long> out;
    for (const nlohmann::json& v : Array(j, key)) {
        // A number written 2.0 is stored as a float, so [1, 2.0] gives nullopt, while a missing
        // array gives an empty list.
        if (!v.is_number_integer()) return std::nullopt;
        out.push_back(v.get<long long>());
    }
    return out;
}

}  // namespace PromoJson
