#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"

// A tone tile of the floor: a tap, or an item put on it, plays a note and shows its next colour.
class Dikuai : public eng::MonoBehaviour {
public:
    // The colour shown, as a position in allcolor.
    int index = 0;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<eng::Color> allcolor;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void Changesp();

    static void Reflect(eng::FieldTable<Dikuai>& t);
};
