/*
 * Gathers the sprite names used by the JSON files below a folder. Each file is parsed and walked
 * recursively: values under a few known keys are taken as names, and other values are searched
 * deeper. The names meet in one sorted set, so a repeated name appears once.
 */
#include "tools/picture_coverage/SpriteNames.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

// Where the outfit table's pieces are looked up (see the clothes figure of the dolls).
constexpr const char* kClothesAtlas = "yifu/clothes/";

// Accepts a string or arrays of strings at any depth; empty strings and other kinds, objects
// included, add nothing.
void AddName(const nlohmann::json& v, const std::string& prefix, std::set<std::string>& out) {
    if (v.is_string() && !v.get<std::string>().empty()) out.insert(prefix + v.get<std::string>());
    if (v.is_array())
        for (const auto& item : v) AddName(item, prefix, out);
}

void Collect(const nlohmann::json& v, std::set<std::string>& out) {
    if (v.is_array()) {
        for (const auto& item : v) Collect(item, out);
        return;
    }
    if (!v.is_object()) return;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& key = it.key();
        if (key == "sprite" || key == "darkSpr" || key == "hint_en")
            AddName(it.value(), "", out);
        else if (key == "sprName")
            AddName(it.value(), kClothesAtlas, out);
        else
            Collect(it.value(), out);
    }
}

}  // namespace

std::set<std::string> SpriteNamesIn(const std::filesystem::path& assetsDir) {
    std::set<std::string> names;
    const auto pictures = assetsDir / "Resources" / "Pictures";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assetsDir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Skips only files directly in that folder, not in folders below it.
        if (entry.path().parent_path() == pictures) continue;
        std::ifstream in(entry.path());
        // With exceptions off, bad JSON yields a discarded value, so one broken file does not stop
        // the walk.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) {
            std::cerr << entry.path().string() << ": not JSON; its sprites are not listed\n";
            continue;
        }
        Collect(doc, names);
    }
    return names;
}

}  // namespace tools
