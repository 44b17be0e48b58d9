#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SceneNameType.h"

class Vessel;

// A doll that stands here the first time the scene is shown, when it is on the tray then.
class CharacterPoint_Default : public eng::MonoBehaviour {
public:
    eng::Ref<Vessel> parentVessel;
    std::string charaName;

    void Start() override;
    void CharaInScene(SceneNameType sceneType);

    static void Reflect(eng::FieldTable<CharacterPoint_Default>& t);
};
