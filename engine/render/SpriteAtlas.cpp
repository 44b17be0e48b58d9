/*
 * Loads a JSON table of named rectangles and turns each valid entry into a sprite over one image.
 * The table is checked before anything else; then the image is found, the shared scale read, and
 * the entries walked. An entry with a bad rectangle is logged and skipped, while a missing image
 * only turns the sprites into placeholders.
 */
#include "engine/render/SpriteAtlas.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonText.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

bool ReadFloats(const nlohmann::json& v, float* out, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        const std::optional<float> f = JsonFloat(v[i]);
        if (!f) return false;
        out[i] = *f;
    }
    return true;
}

std::shared_ptr<Texture2D> LoadImageBeside(const std::filesystem::path& tableFile, const nlohmann::json& table) {
    std::error_code ec;
    // A named image is the only candidate: if it is absent, the table's own base name is not
    // tried.
    if (table.contains("image") && table["image"].is_string()) {
        const auto file = tableFile.parent_path() / table["image"].get<std::string>();
        return std::filesystem::is_regular_file(file, ec) ? Texture2D::LoadFile(file) : nullptr;
    }
    // For ui/icons.json this tries ui/icons.png, then .jpg, then .jpeg, and takes the first file
    // present.
    for (const char* ext : {".png", ".jpg", ".jpeg"}) {
        auto file = tableFile;
        file.replace_extension(ext);
        if (std::filesystem::is_regular_file(file, ec)) return Texture2D::LoadFile(file);
    }
    return nullptr;
}

float PixelsPerUnit(const nlohmann::json& table, const std::filesystem::path& tableFile) {
    constexpr float kDefault = 100;
    const auto it = table.find("pixelsPerUnit");
    if (it == table.end()) return kDefault;
    if (const std::optional<float> ppu = JsonFloat(*it); ppu && *ppu > 0) return *ppu;
    Debug::LogError("Atlas " + tableFile.string() + ": pixelsPerUnit must be a positive number; using 100");
    return kDefault;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::filesystem::path& tableFile) {
    std::ifstream in(tableFile);
    // Parsing with exceptions off yields a discarded value on bad JSON, and an unopened file
    // leaves null; the check below rejects both.
    nlohmann::json table = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (table.is_discarded() || !table.is_object() || !table.contains("sprites") || !table["sprites"].is_object()) {
        Debug::LogError("Atlas " + tableFile.string() + ": expected {\"sprites\": {name: {\"rect\": [x, y, w, h]}}}");
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture_ = LoadImageBeside(tableFile, table);
    if (!atlas->texture_)
        Debug::LogWarning("Atlas " + tableFile.string() + ": its image is missing; its sprites are placeholders");
    const float ppu = PixelsPerUnit(table, tableFile);
    // nlohmann::json iterates objects in key order, so sprites() follows the names rather than the
    // file's order.
    for (auto it = table["sprites"].begin(); it != table["sprites"].end(); ++it) {
        float r[4];
        // A missing rect becomes a null value, which ReadFloats rejects like a malformed one.
        if (!it.value().is_object() || !ReadFloats(it.value().value("rect", nlohmann::json()), r, 4)) {
            Debug::LogError("Atlas " + tableFile.string() + ": /sprites/" + it.key() + "/rect must be [x, y, w, h]");
            continue;
        }
        float pivot[2] = {0.5f, 0.5f};
        if (it.value().contains("pivot") && !ReadFloats(it.value()["pivot"], pivot, 2))
            Debug::LogError("Atlas " + tableFile.string() + ": /sprites/" + it.key() + "/pivot must be [x, y]");
        std::shared_ptr<Sprite> s;
        if (const auto& tex = atlas->texture_) {
            // The table counts rows from the top; texels count from the bottom.
            const float y = static_cast<float>(tex->height()) - r[1] - r[3];
            // In a 256 pixel high image, [0, 10, 32, 40] gives y = 256 - 10 - 40 = 206, the
            // rectangle's bottom edge.
            s = Sprite::Create(tex, {r[0], y, r[2], r[3]}, {pivot[0], pivot[1]}, ppu);
        } else {
            s = Sprite::Placeholder(it.key());
        }
        // Replaces the texture's name that Create copied, since GetSprite searches by the table
        // key.
        s->set_name(it.key());
        atlas->sprites_.push_back(std::move(s));
    }
    return atlas;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(const std::string& name) const {
    for (const auto& s : sprites_)
        if (s->name() == name) return s;
    return nullptr;
}

}  // namespace eng
