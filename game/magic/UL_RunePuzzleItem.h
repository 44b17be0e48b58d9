#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"

class UL_RunePuzzle;

// One rune tile of the lab's rune door: each tap turns it to the door's next rune face.
class UL_RunePuzzleItem : public MyCollButton {
public:
    eng::Ref<UL_RunePuzzle> runePuzzle;
    int runeIndex = 0;
    // The face shown, an index into the door's faces.
    int sprIndex = 0;
    eng::Ref<eng::SpriteRenderer> SR;

    // Takes the tile's renderer and shows face sprIndex.
    void Init();
    void Start() override;
    void OnClick();

    static void Reflect(eng::FieldTable<UL_RunePuzzleItem>& t);

private:
    void ShowFace();
};
