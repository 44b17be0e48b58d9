/*
 * Set parses a name into pending_, refusing None and Loading; Take empties it, so a second Take
 * gives nullopt.
 */
#include "game/framework/DevStartScene.h"

bool DevStartScene::Set(std::string_view name) {
    SceneNameType scene{};
    if (!eng::TryParseEnum(name, scene) || scene == SceneNameType::None || scene == SceneNameType::Loading) return false;
    pending_ = scene;
    return true;
}

std::optional<SceneNameType> DevStartScene::Take() {
    auto scene = pending_;
    pending_.reset();
    return scene;
}
