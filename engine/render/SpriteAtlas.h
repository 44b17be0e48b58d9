#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class Texture2D;

// Named rectangles of one image. The table (<atlas>.json beside <atlas>.png) is
//   {"sprites": {"hat": {"rect": [x, y, w, h], "pivot": [0.5, 0.5]}, ...},
//    "image": "other.png" (optional), "pixelsPerUnit": 100 (optional)}
// with rectangles in image pixels from the TOP-LEFT corner. Without its image every sprite is a
// placeholder of its rectangle's name.
class SpriteAtlas {
public:
    // nullptr with a log line naming the file when the table is malformed.
    static std::shared_ptr<SpriteAtlas> LoadFile(const std::filesystem::path& tableFile);

    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }

private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::shared_ptr<Texture2D> texture_;
};

}  // namespace eng
