#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/dolls/CharacterFace.h"
#include "game/dolls/TrayDoll.h"

// A doll drawn as one skeletal figure: it travels, sits and holds like the others, but has no
// limbs to swing, no faces and no outfit. Its armature plays whatever the data sets; nothing here
// drives it, so seats and beds leave its pose alone, and the renderers' masking stays as the data
// set it when it leaves a scene.
class Character_DB : public TrayDoll {
public:
    CharacterFace GetNowFace() const { return CharacterFace::moren; }

    // IChara: the figure keeps its own pose.
    void SitDown() override {}
    void ResetLimbsRotate() override {}

    static void Reflect(eng::FieldTable<Character_DB>& t);
};
