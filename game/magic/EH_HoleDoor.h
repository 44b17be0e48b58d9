#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/magic/EH_DoorGemItem.h"

// The gem door of the elves' hole: the gems pressed in the order the Patchment shows unlock it for
// good; it then slides up out of sight and shows what lies in the hole.
class EH_HoleDoor : public eng::MonoBehaviour {
public:
    static constexpr float kOpenWorldY = 4;

    // The first gem marks where the star burst is spawned.
    std::vector<eng::Ref<EH_DoorGemItem>> gemItems;
    // The press order as gem numbers, one entry per gem.
    std::vector<int> rightClickIndex;
    eng::Ref<eng::GameObject> inHoleStuff;
    int nowIndex = 0;

    void Start() override;
    void GemClick(EH_DoorGemItem* gem);

    static void Reflect(eng::FieldTable<EH_HoleDoor>& t);

private:
    void ResetGems();
    void Unlock();
};
