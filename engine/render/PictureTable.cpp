/*
 * Reads picture entries from JSON files and finds them by sprite name. Files are taken in sorted
 * path order; each valid entry goes into an exact map or, if its key holds one '*', into a list
 * ordered by falling length of fixed text. Find tries the exact map first and then takes the first
 * pattern that fits, which is therefore the most specific. A bad entry or document is logged and
 * skipped while the others still load.
 */
#include "engine/render/PictureTable.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Debug.h"

namespace eng {
namespace {

// "#rrggbb" or "#rrggbbaa".
bool ParseColor(const nlohmann::json& v, Color& out) {
    if (!v.is_string()) return false;
    const std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // Seven characters give 3 channels and leave alpha at 1, nine give 4. For example, "#ff8000"
    // becomes 1, 0.502, 0, 1.
    const size_t channels = (s.size() - 1) / 2;
    for (size_t k = 0; k < channels; ++k) {
        const std::string hex = s.substr(1 + k * 2, 2);
        // Checked first because stoi throws on text without digits and accepts forms such as "+f".
        if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
        c[k] = static_cast<float>(std::stoi(hex, nullptr, 16)) / 255.0f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

// The entry of one entry, or the name of the field that is wrong.
bool ParseEntry(const nlohmann::json& v, PictureEntry& entry, std::string& badField) {
    if (!v.is_object()) {
        badField = "(entry)";
        return false;
    }
    // An unknown key fails the whole entry, so a misspelt field is reported. The entry may be half
    // filled by then, and the caller drops it.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& f = it.value();
        bool ok = true;
        if (key == "emoji") {
            ok = f.is_string();
            if (ok) entry.emoji = f.get<std::string>();
        } else if (key == "shape") {
            const auto shape = f.is_string() ? EnumTableOf(PictureShape{}).ValueOf(f.get<std::string>()) : std::nullopt;
            ok = shape.has_value();
            if (ok) entry.shape = static_cast<PictureShape>(*shape);
        } else if (key == "color") {
            ok = ParseColor(f, entry.color);
        } else if (key == "tint") {
            ok = ParseColor(f, entry.tint);
        } else if (key == "scale") {
            // The type test has to come first, since get<float> throws on a string.
            ok = f.is_number() && f.get<float>() > 0;
            if (ok) entry.scale = f.get<float>();
        } else if (key == "flipX") {
            ok = f.is_boolean();
            if (ok) entry.flipX = f.get<bool>();
        } else {
            ok = false;
        }
        if (!ok) {
            badField = key;
            return false;
        }
    }
    return true;
}

}  // namespace

PictureTable PictureTable::LoadFolder(const std::filesystem::path& folder) {
    PictureTable table;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // With ec a missing folder gives an end iterator instead of an exception, and so an empty
    // table.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes it repeatable which file wins a duplicate key.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        table.AddJson(text.str(), file.string());
    }
    return table;
}

void PictureTable::AddJson(std::string_view text, const std::string& source) {
    // The false turns parse exceptions off, so malformed text arrives as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_object()) {
        Debug::LogError("Picture table " + source + ": expected {\"pictures\": {name: {\"emoji\": ...}}}");
        return;
    }
    // The library's default object type iterates by sorted key, so within one document ties
    // between patterns go by key order.
    for (auto it = doc["pictures"].begin(); it != doc["pictures"].end(); ++it) {
        PictureEntry entry;
        std::string badField;
        if (!ParseEntry(it.value(), entry, badField)) {
            Debug::LogError("Picture table " + source + ": /pictures/" + it.key() + "/" + badField +
                            " is not understood (emoji, shape None|Rect|RoundedBox|Circle, color and tint "
                            "\"#rrggbb[aa]\", scale > 0, flipX); entry skipped");
            continue;
        }
        Add(it.key(), std::move(entry), source);
    }
}

void PictureTable::Add(const std::string& key, PictureEntry entry, const std::string& source) {
    const size_t star = key.find('*');
    if (star == std::string::npos) {
        // emplace leaves an existing entry untouched, so earlier files take precedence.
        if (!exact_.emplace(key, std::move(entry)).second)
            Debug::LogWarning("Picture table " + source + ": \"" + key + "\" is listed twice; the first entry holds");
        return;
    }
    if (key.find('*', star + 1) != std::string::npos) {
        Debug::LogError("Picture table " + source + ": \"" + key + "\" has more than one '*'; entry skipped");
        return;
    }
    // "btn_*_on" splits into "btn_" and "_on", with a fixed length of 7.
    Pattern p{key.substr(0, star), key.substr(star + 1), std::move(entry)};
    const size_t fixed = p.prefix.size() + p.suffix.size();
    // After the patterns with as much fixed text, so that the first one listed wins a tie.
    const auto at = std::find_if(patterns_.begin(), patterns_.end(), [&](const Pattern& q) {
        // The strict comparison puts equals first: with lengths 7, 4, 4, 2 in the list, a new 4
        // goes just before the 2.
        return q.prefix.size() + q.suffix.size() < fixed;
    });
    patterns_.insert(at, std::move(p));
}

// The pointer refers into this table, so it must not be kept across a later Add or a reload.
const PictureEntry* PictureTable::Find(std::string_view name) const {
    if (auto it = exact_.find(std::string(name)); it != exact_.end()) return &it->second;
    // The length test keeps prefix and suffix from overlapping: "ab*ba" does not match "aba",
    // though it starts and ends correctly. The '*' may stand for nothing, so "abba" matches.
    for (const Pattern& p : patterns_)
        if (name.size() >= p.prefix.size() + p.suffix.size() && name.starts_with(p.prefix) && name.ends_with(p.suffix))
            return &p.entry;
    return nullptr;
}

}  // namespace eng
