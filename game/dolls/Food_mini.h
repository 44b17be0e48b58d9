#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/dolls/MiniPlayItem.h"
#include "game/interaction/Food.h"

// Miniature food of a mini-play zone, eaten by a mini figure's mouth or a doll's.
class Food_mini : public Food {
public:
    MiniPlayItem mini;

    Food_mini();
    void InitAll() override;
    void MouseDown() override;
    void SetPosition(const eng::Vector3& posW) override;
    void DropInGroundLine(const eng::Vector2& p) override;

    static void Reflect(eng::FieldTable<Food_mini>& t);
};
