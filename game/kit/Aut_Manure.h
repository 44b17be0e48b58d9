#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/Aut_FlowerTool.h"

// Manure: held over a growing plant it makes it flower. A plant at any other stage refuses it.
class Aut_Manure : public Aut_FlowerTool {
public:
    static void Reflect(eng::FieldTable<Aut_Manure>& t);

protected:
    void OnReport(eng::BoxCollider* hit) override;
};
