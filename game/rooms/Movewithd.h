#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"

class Character;
class Goods;

// The riding seat: a doll put on it rides along the bone "renwu" of the seat's animated figure,
// which plays while someone rides and stops when the seat is empty.
class Movewithd : public Vessel {
public:
    eng::Ref<Character> chara;
    eng::Ref<eng::Armature> mydragon;
    eng::Bone* bone1 = nullptr;
    float offset = 0;
    eng::Vector3 worldpos{0, 0, 0};

    void Start() override;
    void LateUpdate() override;
    // The riding pose: legs apart unless the doll wears a dress; straightened when it leaves.
    void CharacterSitDown(eng::Transform* doll, bool seated);

    static void Reflect(eng::FieldTable<Movewithd>& t);
};
