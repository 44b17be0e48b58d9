#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Toys.h"

// The dragon coin: a toy that also lands on the purple dragon's coin place, whatever titles the
// scene gives it.
class DD_DragonCoin : public Toys {
public:
    void Awake() override;

    static void Reflect(eng::FieldTable<DD_DragonCoin>& t);
};
