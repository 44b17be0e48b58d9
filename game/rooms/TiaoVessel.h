#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/interaction/Vessel.h"

class Character;
class Goods;

// The diving board: a doll put on it bounces it ("dj") and dives in an arc into the pool; it is
// handed on by the board's overflow rule 2 s after it arrived and is free again after 3 s.
class TiaoVessel : public Vessel {
public:
    eng::Ref<eng::Armature> armatureComponent;

    void Start() override;

    static void Reflect(eng::FieldTable<TiaoVessel>& t);

private:
    // On the shared host: a dive finishes (and frees the doll) even when the room is left.
    static eng::Routine Dive(eng::Ref<TiaoVessel> board, eng::Ref<Character> doll, eng::Vector3 p0);
    void Splash(Character* doll);
};
