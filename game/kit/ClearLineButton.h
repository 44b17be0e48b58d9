#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"
#include "game/kit/LineBoard.h"

// The sponge of a line board: a tap wipes every line off the board.
class ClearLineButton : public MyCollButton {
public:
    eng::Ref<LineBoard> board;

    void Start() override;

    static void Reflect(eng::FieldTable<ClearLineButton>& t);
};
