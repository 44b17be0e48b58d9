/*
 * Registers loaders for textures, atlases and sprites with Resources and resolves a sprite path in
 * a fixed order. Its own image file comes first, then a rectangle of the atlas named by the parent
 * path, and last a placeholder, with a picture if the cache has one. The sprite loader therefore
 * returns a sprite even for a path that matches nothing.
 */
#include "engine/render/SpriteLoaders.h"

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

const std::vector<std::string> kImageExtensions{".png", ".jpg", ".jpeg"};

std::shared_ptr<Sprite> SpriteOfAtlas(const std::string& path) {
    // "ui/icons/star" asks atlas "ui/icons" for "star"; a path without a slash cannot name an
    // atlas.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return nullptr;
    const std::string atlasPath = path.substr(0, slash);
    const auto* loader = Resources::FindLoader(typeid(SpriteAtlas));
    // Only ask for atlases that exist, so a missing sprite does not also log a missing atlas.
    std::error_code ec;
    if (!loader || !std::filesystem::is_regular_file(Resources::root() / (atlasPath + ".json"), ec)) return nullptr;
    auto atlas = Resources::LoadShared<SpriteAtlas>(atlasPath);
    return atlas ? atlas->GetSprite(path.substr(slash + 1)) : nullptr;
}

std::shared_ptr<Sprite> LoadSpriteAsset(const AssetSource& source) {
    if (!source.file.empty()) {
        // An image that fails to load falls through to the atlas and placeholder steps.
        if (auto tex = Texture2D::LoadFile(source.file)) {
            tex->set_name(source.path);
            auto s = Sprite::Create(tex);
            s->set_name(source.path);
            return s;
        }
    }
    // This is the atlas's own object, not a copy, so a picture set on it shows for each holder of
    // that sprite.
    if (auto s = SpriteOfAtlas(source.path)) {
        // An atlas without its image names its placeholders by their rectangle; the picture
        // goes by the whole path, as the scenes write it.
        if (s->isPlaceholder() && !s->picture()) s->set_picture(PictureCache::Instance().Find(source.path));
        return s;
    }
    auto s = Sprite::Placeholder(source.path);
    s->set_picture(PictureCache::Instance().Find(source.path));
    if (!s->picture())
        Debug::LogWarning("Sprite \"" + source.path + "\" has no image under " + Resources::root().string() +
                          " and no picture; drawing a labelled box");
    return s;
}

}  // namespace

void RegisterSpriteLoaders() {
    Resources::RegisterLoader<Texture2D>("Texture2D", kImageExtensions, [](const AssetSource& s) {
        // Null means there is no such texture; unlike sprites, nothing stands in for it.
        return s.file.empty() ? nullptr : Texture2D::LoadFile(s.file);
    });
    Resources::RegisterLoader<SpriteAtlas>("SpriteAtlas", {".json"}, [](const AssetSource& s) {
        return s.file.empty() ? nullptr : SpriteAtlas::LoadFile(s.file);
    });
    Resources::RegisterLoader<Sprite>("Sprite", kImageExtensions, LoadSpriteAsset);
}

std::shared_ptr<Sprite> LoadSprite(std::string_view path) {
    // The three loaders are registered together, so finding the sprite one is enough.
    if (!Resources::FindLoader(typeid(Sprite))) RegisterSpriteLoaders();
    return Resources::LoadShared<Sprite>(path);
}

}  // namespace eng
