/*
 * Steps a tile through the door's faces on each click and reports the new face to the door. The
 * door calls Init after setting runePuzzle and sprIndex; without that link a click does nothing.
 */
#include "game/magic/UL_RunePuzzleItem.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/magic/UL_RunePuzzle.h"

void UL_RunePuzzleItem::Reflect(eng::FieldTable<UL_RunePuzzleItem>& t) { t.Inherit<MyCollButton>(); }

void UL_RunePuzzleItem::Init() {
    SR.Reset(GetComponent<eng::SpriteRenderer>());
    ShowFace();
}

void UL_RunePuzzleItem::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { OnClick(); });
}

void UL_RunePuzzleItem::OnClick() {
    if (!runePuzzle) return;
    const int faces = static_cast<int>(runePuzzle->runeSprs.size());
    // A door without faces has nothing to turn to.
    if (faces == 0) return;
    // With five faces, 3 goes to 4 and 4 wraps round to 0.
    sprIndex = (sprIndex + 1) % faces;
    ShowFace();
    runePuzzle->DecideRuneRight(this);
}

void UL_RunePuzzleItem::ShowFace() {
    if (!SR || !runePuzzle) return;
    const auto& faces = runePuzzle->runeSprs;
    // An index outside the list leaves the current sprite in place.
    if (sprIndex >= 0 && static_cast<size_t>(sprIndex) < faces.size()) SR->set_sprite(faces[static_cast<size_t>(sprIndex)].sprite);
}
