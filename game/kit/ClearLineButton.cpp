/*
 * Starts the base button, then subscribes to its own click event to clear the board; without a
 * board a click does nothing.
 */
#include "game/kit/ClearLineButton.h"

#include "engine/core/FieldTable.h"

void ClearLineButton::Reflect(eng::FieldTable<ClearLineButton>& t) {
    t.Inherit<MyCollButton>();
    t.Field("board", &ClearLineButton::board);
}

void ClearLineButton::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] {
        if (board) board->CleanAllLine();
    });
}
