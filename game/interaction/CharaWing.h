#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Toys.h"

// Wings for a doll's back; their child "Point" marks where they attach.
class CharaWing : public Toys {
public:
    static void Reflect(eng::FieldTable<CharaWing>& t);
};
