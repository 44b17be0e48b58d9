#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/MyCollButton.h"

// A collider button that opens the app's store page at its reviews, on every click.
class HaoPingBtn : public MyCollButton {
public:
    // Replaces the collider button's own set-up.
    void Start() override;
    static void Reflect(eng::FieldTable<HaoPingBtn>& t);
};
