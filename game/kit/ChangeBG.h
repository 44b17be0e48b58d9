#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"

// A background picker: steps a picture back or forward through `all`, wrapping at both ends.
class ChangeBG : public eng::MonoBehaviour {
public:
    // The object's own renderer when not set.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<eng::SpriteField> all;
    int index = 0;

    // true steps back, false forward.
    void ChangeSp(bool isleft);

    static void Reflect(eng::FieldTable<ChangeBG>& t) {
        t.Field("spriteRenderer", &ChangeBG::spriteRenderer).Field("all", &ChangeBG::all).Field("index", &ChangeBG::index);
    }
};
