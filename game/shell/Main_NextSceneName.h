#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "game/framework/SceneNameType.h"

// Scene data naming a scene; no behaviour reads it.
class Main_NextSceneName : public eng::Behaviour {
public:
    SceneNameType nextSceneName = SceneNameType::None;

    static void Reflect(eng::FieldTable<Main_NextSceneName>& t);
};
