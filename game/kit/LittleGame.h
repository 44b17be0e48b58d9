#pragma once
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SceneNameType.h"

// A plaything made afresh on every visit of its scene: made on arrival, gone once the child
// leaves, so each visit starts it new.
class LittleGame : public eng::MonoBehaviour {
public:
    // Resource path of the template.
    std::string game_Obj;
    SceneNameType thisSceneType = SceneNameType::None;
    eng::Ref<eng::GameObject> go;

    void Awake() override;

    static void Reflect(eng::FieldTable<LittleGame>& t);

private:
    void OnArrival(SceneNameType scene);
};
