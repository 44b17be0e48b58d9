#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/DragToCreateSth.h"

// A spawner that, besides the item it puts in the finger, drops dropCount more beside itself at
// each touch: a picked flower bunch scatters a few blooms on the ground.
class Aut_DragToCreate : public DragToCreateSth {
public:
    int dropCount = 0;
    // Half the x size of its box collider, taken on the first frame: the spread of the drops.
    float collHalfWidth = 0;

    static void Reflect(eng::FieldTable<Aut_DragToCreate>& t);

protected:
    void StartSpawner() override;

private:
    void DropExtras();
    void DropBeside(Goods* item);
};
