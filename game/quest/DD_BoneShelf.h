#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/OpenCloseShelf.h"

// A bone shelf of the dragon den: the two-state cupboard, shut unless the scene says otherwise. It
// has no tap of its own; a flag beside it (DD_FlagItem) switches it.
class DD_BoneShelf : public OpenCloseShelf {
public:
    DD_BoneShelf() { isOpened = false; }

    static void Reflect(eng::FieldTable<DD_BoneShelf>& t);
};
