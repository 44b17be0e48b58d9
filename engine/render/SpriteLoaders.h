#pragma once
#include <memory>
#include <string_view>

namespace eng {

class Sprite;

// Plugs sprites, textures and atlases into Resources:
//   Resources::LoadShared<Sprite>("Rooms/Keting/sofa")   image Rooms/Keting/sofa.png/.jpg
//   Resources::LoadShared<Sprite>("yifu/clothes/hat")    rectangle "hat" of the atlas yifu/clothes
//   Resources::LoadShared<Texture2D>(path), Resources::LoadShared<SpriteAtlas>(path)
// A sprite that is neither gives a placeholder of that name (logged once a world), never nullptr.
void RegisterSpriteLoaders();

// The sprite of a resource path through Resources (registers the loaders on first use).
std::shared_ptr<Sprite> LoadSprite(std::string_view path);

}  // namespace eng
