#pragma once
#include "game/interaction/TouchItem.h"
#include "game/framework/SceneNameType.h"

// A plain scene link: its touch click enters the target scene.
class Main_LoadScene : public TouchItem {
public:
    SceneNameType targetSceneName = SceneNameType::None;

    void Start() override;

    static void Reflect(eng::FieldTable<Main_LoadScene>& t);
};
