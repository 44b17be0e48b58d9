#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/InkAtlas.h"
#include "engine/render/PictureTable.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Picture;

// The pictures that stand in for missing images: the table of the resources root
// (Resources/Pictures/*.json), each emoji drawn once through SDL2_ttf with the colour emoji font
// into the ink atlas. Without the font there are no pictures (logged once): placeholders then
// keep their labelled boxes.
class PictureCache {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

    static PictureCache& Instance();
    static void Shutdown();
    // Starts the shared cache over with another font file (as on a machine without the font).
    static void UseFont(std::filesystem::path fontFile);

    explicit PictureCache(std::filesystem::path fontFile = kDefaultFont);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of a sprite name under the current resources root; nullptr when the table
    // has no entry for it or the font is missing. The same name gives the same picture.
    std::shared_ptr<const Picture> Find(std::string_view name);
    // The table read from <root>/Pictures (read again when the root changes).
    const PictureTable& TableFor(const std::filesystem::path& root);
    // Opens the font on first use.
    bool fontAvailable();
    int emojiCount() const { return static_cast<int>(emoji_.size()); }

private:
    InkAtlas::Cell EmojiCell(const std::string& emoji);
    std::shared_ptr<Texture2D> PageOf(const InkAtlas::Cell& cell) const;

    std::filesystem::path fontFile_;
    bool triedFont_ = false;
    bool ttfStarted_ = false;
    TTF_Font* font_ = nullptr;
    std::filesystem::path tableRoot_;
    bool tableRead_ = false;
    PictureTable table_;
    std::unordered_map<std::string, InkAtlas::Cell> emoji_;
    std::unordered_map<std::string, std::shared_ptr<const Picture>> pictures_;
};

}  // namespace eng
