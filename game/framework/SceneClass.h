#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/framework/SceneNameType.h"

// A room card's registration: its room and its pictures. The list is the card's own, shared, so
// pictures the card collects later show here too.
struct SceneClass {
    SceneNameType SceneName = SceneNameType::None;
    std::shared_ptr<std::vector<std::shared_ptr<eng::Sprite>>> sprite;
};
