#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "game/kit/MoveAndReset.h"

// An endless strip that, past Untilposx, goes back to the local point Set.
class MoveandSet : public MoveAndReset {
public:
    eng::Vector3 Set{0, 0, 0};

    static void Reflect(eng::FieldTable<MoveandSet>& t) {
        t.Inherit<MoveAndReset>();
        t.Field("Set", &MoveandSet::Set);
    }

protected:
    void Wrap() override { transform()->set_localPosition(Set); }
};
