#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/dolls/CharacterFace.h"

class CharaVessel;
class Vessel;

// Where a doll was left in a scene: the record object stands at the doll's place under the doll's
// parent (so it is switched off with the scene) and keeps its pose.
class CharacterPoint : public eng::MonoBehaviour {
public:
    // Empty once the record is used up or voided.
    std::string characterName;
    int sortingOrder = 0;
    eng::Ref<Vessel> parentVessel;
    CharacterFace face = CharacterFace::moren;
    eng::Quaternion body_Rotate{1, 0, 0, 0};
    eng::Quaternion LArm_Rotate{1, 0, 0, 0}, RArm_Rotate{1, 0, 0, 0};
    eng::Quaternion LLeg_Rotate{1, 0, 0, 0}, RLeg_Rotate{1, 0, 0, 0};
    std::vector<std::pair<eng::Ref<CharaVessel>, bool>> charaVesselCanUse;

    static void Reflect(eng::FieldTable<CharacterPoint>& t);
};
