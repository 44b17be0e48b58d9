#pragma once
#include "engine/core/FieldTable.h"
#include "game/interaction/MyCollButton.h"

// A mushroom of the elves' hole that bounces when pressed, and takes no press while it bounces.
class EH_Mushroom : public MyCollButton {
public:
    void Start() override;

    static void Reflect(eng::FieldTable<EH_Mushroom>& t) { t.Inherit<MyCollButton>(); }
};
