#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Cup.h"

// A cake mould: baked (by the rooms' oven), its "cake" stays in the scene as a cake of its own and
// the mould comes back empty with a new cake inside for the next bake.
class Cake : public Cup {
public:
    void RebuildReset() override;
    // Called by the baking receptor when the bake is done.
    void Made();

    static void Reflect(eng::FieldTable<Cake>& t);
};
