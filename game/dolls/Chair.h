#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Vessel.h"

class Goods;

// A seat for one doll: a doll on it bends its legs; taken off, it straightens them.
class Chair : public Vessel {
public:
    // A toilet seat flushes when the doll leaves it.
    bool xialai = false;

    Chair();
    void Start() override;
    static void CharacterSitDown(Goods* inGoods, bool isSitDown);

    static void Reflect(eng::FieldTable<Chair>& t);
};
