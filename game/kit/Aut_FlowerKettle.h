#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/Aut_FlowerTool.h"

// A watering can: held over a seedling it makes it grow. A plant at any other stage refuses it.
class Aut_FlowerKettle : public Aut_FlowerTool {
public:
    static void Reflect(eng::FieldTable<Aut_FlowerKettle>& t);

protected:
    void OnReport(eng::BoxCollider* hit) override;
};
