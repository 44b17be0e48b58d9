#pragma once
#include "engine/core/FieldTable.h"
#include "game/kit/ToyCollectInScene.h"

// A relic of the ruins lying in its place: collected like any quest item, and the fourth relic
// found also uses up the ruins' hint scroll, whose slot then leaves the tool bar.
class RM_ToyCollectInScene : public ToyCollectInScene {
public:
    void TMouseDown() override;

    static void Reflect(eng::FieldTable<RM_ToyCollectInScene>& t) { t.Inherit<ToyCollectInScene>(); }
};
