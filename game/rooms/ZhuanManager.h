#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The row of tone tiles on a floor; the receptors above the tiles advance them through it.
class ZhuanManager : public eng::MonoBehaviour {
public:
    // The parent of the tiles, in order.
    eng::Ref<eng::Transform> allZhuan;

    // Advances the tile at that position; a position past the last tile is ignored.
    void Changecolor(int position);

    static void Reflect(eng::FieldTable<ZhuanManager>& t);
};
