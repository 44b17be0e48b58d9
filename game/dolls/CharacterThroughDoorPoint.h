#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "game/framework/SceneNameType.h"

// Where a doll carried through a door comes out, for the scenes it lists.
class CharacterThroughDoorPoint : public eng::MonoBehaviour {
public:
    std::vector<SceneNameType> lastSceneName;
    int sortingOrder = 0;

    static void Reflect(eng::FieldTable<CharacterThroughDoorPoint>& t);
};
