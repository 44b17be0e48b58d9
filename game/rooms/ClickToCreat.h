#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/kit/DragToCreateSth.h"

// A dispenser: every touch hands a new item to the finger. When the dispenser shows a decoration
// (its first child holds exactly a picture and the decoration), the first item takes it along.
class ClickToCreat : public DragToCreateSth {
public:
    static void Reflect(eng::FieldTable<ClickToCreat>& t);

protected:
    void StartSpawner() override;

private:
    void CarryDecoration(Goods* item);
};
