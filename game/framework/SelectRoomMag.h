#pragma once
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/RoomLanguage.h"
#include "game/framework/SceneClass.h"
#include "game/framework/SceneNameType.h"

// The home screen's persistent room registry, and two notices: the loading screen closed, and
// the banner's height in pixels (0 when it hides).
class SelectRoomMag : public MonoSingleton<SelectRoomMag> {
public:
    bool canRoom = false;
    std::map<SceneNameType, SceneClass> startScene;
    std::vector<SceneNameType> RandomScenes;
    std::vector<SceneNameType> startRandomScenes;
    SceneNameType NowSceneT = SceneNameType::None;
    std::map<SceneNameType, RoomLanguage> Language;
    eng::Event<> CloseLoaidng;
    eng::Event<float> BannerHeightInPixel;

    void Start() override;
    // A room not yet entered from the carousel or the panel; once all were, any but the last;
    // None when no other room is registered.
    SceneNameType RandomScene();

    static void Reflect(eng::FieldTable<SelectRoomMag>&) {}
};
