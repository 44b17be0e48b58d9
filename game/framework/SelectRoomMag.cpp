/*
 * Keeps the room registry alive across scene loads and draws a random next room, first from
 * startRandomScenes, then from the registered rooms.
 */
#include "game/framework/SelectRoomMag.h"

#include <algorithm>

#include "engine/core/Random.h"

void SelectRoomMag::Start() { eng::World::Current().DontDestroyOnLoad(gameObject()); }

SceneNameType SelectRoomMag::RandomScene() {
    RandomScenes.clear();
    // The current room is struck off for good, so the list shrinks as rooms are visited.
    std::erase(startRandomScenes, NowSceneT);
    if (!startRandomScenes.empty())
        return startRandomScenes[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(startRandomScenes.size())))];
    for (const auto& [scene, card] : startScene)
        if (scene != NowSceneT) RandomScenes.push_back(scene);
    if (RandomScenes.empty()) return SceneNameType::None;
    return RandomScenes[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(RandomScenes.size())))];
}
