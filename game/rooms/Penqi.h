#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/rooms/DragTrue.h"

// The spray gun: it hisses and sprays while carried, and let go above toy cars it repaints every
// car straight below the drop point in its own colour set.
class Penqi : public DragTrue {
public:
    int index = 0;

    Penqi();
    void HitVessel(const eng::Vector2& rayOrigin) override;
    using DragTrue::HitVessel;

    static void Reflect(eng::FieldTable<Penqi>& t);
};
