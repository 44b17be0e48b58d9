/*
 * Resolves a sprite name to a picture that is ready to draw. Find consults the table, opens the
 * font if needed, renders the emoji, trims it to its ink and copies it into a cell of the shared
 * ink atlas. Results are kept per name, misses included, and cells per emoji text, so names with
 * the same emoji share one cell. The shared instance sits in a static slot, created on first
 * request.
 */
#include "engine/render/PictureCache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

// The font's only bitmap size; asking for it keeps the emoji unscaled.
constexpr int kEmojiPointSize = 109;

std::unique_ptr<PictureCache>& InstanceSlot() {
    static std::unique_ptr<PictureCache> instance;
    return instance;
}

// The smallest rectangle holding every texel with any alpha (whole surface when none has).
SDL_Rect InkBounds(const SDL_Surface* s) {
    // The box starts inside out so that the first inked texel sets all four sides; x1 still at -1
    // means there was none.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x * 4 + 3] != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    if (x1 < 0) return {0, 0, s->w, s->h};
    // The maxima are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

PictureCache& PictureCache::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) slot = std::make_unique<PictureCache>();
    return *slot;
}

void PictureCache::Shutdown() { InstanceSlot().reset(); }

// Replacing the instance invalidates references obtained earlier from Instance.
void PictureCache::UseFont(std::filesystem::path fontFile) {
    InstanceSlot() = std::make_unique<PictureCache>(std::move(fontFile));
}

PictureCache::PictureCache(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {}

PictureCache::~PictureCache() {
    // The font has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

bool PictureCache::fontAvailable() {
    // The font is tried once per instance: a failure is final and the warning is not repeated.
    if (triedFont_) return font_ != nullptr;
    triedFont_ = true;
    ttfStarted_ = TTF_Init() == 0;
    if (ttfStarted_) font_ = TTF_OpenFont(fontFile_.string().c_str(), kEmojiPointSize);
    if (!font_)
        Debug::LogWarning("Pictures: cannot open the colour emoji font " + fontFile_.string() + " (" + TTF_GetError() +
                          "); install fonts-noto-color-emoji. Placeholders are drawn as labelled boxes");
    return font_ != nullptr;
}

const PictureTable& PictureCache::TableFor(const std::filesystem::path& root) {
    if (!tableRead_ || root != tableRoot_) {
        table_ = PictureTable::LoadFolder(root / "Pictures");
        tableRoot_ = root;
        tableRead_ = true;
        // Pictures were built from the old table's entries. The emoji cells do not depend on the
        // root and stay.
        pictures_.clear();
    }
    return table_;
}

std::shared_ptr<const Picture> PictureCache::Find(std::string_view name) {
    // This must come before the look-up below, since a changed root empties pictures_.
    const PictureTable& table = TableFor(Resources::root());
    const std::string key(name);
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
    const PictureEntry* entry = table.Find(name);
    // The null is stored too, so a repeated miss costs one look-up. Even an entry with a shape
    // alone needs the font.
    if (!entry || !fontAvailable()) return pictures_[key] = nullptr;
    const InkAtlas::Cell emoji = entry->emoji.empty() ? InkAtlas::Cell{} : EmojiCell(entry->emoji);
    // An emoji decides the page, because the picture's shape must come from the same texture.
    auto page = emoji.page ? PageOf(emoji) : InkAtlas::Instance().FirstPage();
    return pictures_[key] = std::make_shared<Picture>(*entry, emoji, std::move(page));
}

InkAtlas::Cell PictureCache::EmojiCell(const std::string& emoji) {
    if (auto it = emoji_.find(emoji); it != emoji_.end()) return it->second;
    InkAtlas::Cell cell;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font_, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    // On a little-endian machine this format lies in memory as R, G, B, A, which puts alpha at
    // byte 3, where InkBounds reads it.
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (!rgba) {
        Debug::LogError("Pictures: cannot draw the emoji \"" + emoji + "\": " + TTF_GetError());
        // Storing the empty cell leaves the picture with its shape alone and logs the error once
        // per emoji.
        return emoji_[emoji] = cell;
    }
    SDL_LockSurface(rgba);
    const SDL_Rect ink = InkBounds(rgba);
    cell = InkAtlas::Instance().Place(ink.w, ink.h);
    const auto* first = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(ink.y) * static_cast<size_t>(rgba->pitch) +
                        static_cast<size_t>(ink.x) * 4;
    InkAtlas::WriteRgba(cell, first, rgba->pitch);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    cell.page->Apply();
    return emoji_[emoji] = cell;
}

std::shared_ptr<Texture2D> PictureCache::PageOf(const InkAtlas::Cell& cell) const {
    const InkAtlas& atlas = InkAtlas::Instance();
    for (int i = 0; i < atlas.pageCount(); ++i)
        if (atlas.page(i).get() == cell.page) return atlas.page(i);
    return nullptr;
}

}  // namespace eng
