#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/MonoSingleton.h"

class DW_WandStage;

// The wand designer's board: the chip list, the stage and the marker a dragged chip must pass. The
// back button that leaves the designer also saves the wand as it stands.
class GameRoomGlobal : public MonoSingleton<GameRoomGlobal> {
public:
    static constexpr size_t kMaxSavedWands = 10;

    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<DW_WandStage> wandStage;
    eng::Ref<eng::Transform> outBanshiTf;
    eng::Ref<eng::Button> backBtn;

    void Start() override;
    void SetScrollCanUse(bool canUse);
    // Appends the wand on the stage to the saved wands, keeping the ten most recent.
    void SaveWand();

    static void Reflect(eng::FieldTable<GameRoomGlobal>& t);
};
