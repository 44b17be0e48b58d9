#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/time/Routine.h"

class UL_RunePuzzleItem;

// The lab's rune door: when every rune tile shows the face the yellow reel's hint shows for it, the
// door is unlocked for good, uses the reel up, trembles, slides up and vanishes, and what lies
// behind it is shown.
class UL_RunePuzzle : public eng::MonoBehaviour {
public:
    static constexpr float kMagicAfter = 0.5f;
    static constexpr float kShakeAfter = 1.5f;
    static constexpr float kShakeSeconds = 8;
    static constexpr float kRiseAfter = 0.5f;
    static constexpr float kRiseSeconds = 4;
    static constexpr float kOpenLocalY = 6;
    inline static const eng::Vector3 kShakeStrength{0.15f, 0.1f, 0};
    static constexpr int kShakeVibrato = 30;

    // The rune faces, in turning order.
    std::vector<eng::SpriteField> runeSprs;
    // The right face of each rune, one entry per tile.
    std::vector<int> rightIndex;
    std::vector<eng::Ref<UL_RunePuzzleItem>> puzzleItems;
    eng::Ref<eng::GameObject> magicObj;
    eng::Ref<eng::GameObject> insideObj;
    bool isUnlock = false;

    void Start() override;
    // Called after each turn of a tile.
    void DecideRuneRight(UL_RunePuzzleItem* rune);
    // The opening, run on the shared host so that it completes while the lab is not shown.
    static eng::Routine DecideAllRight(eng::Ref<UL_RunePuzzle> door);

    static void Reflect(eng::FieldTable<UL_RunePuzzle>& t);

private:
    bool IsRight(const UL_RunePuzzleItem* rune) const;
    bool AllRight() const;
    void SaveUnlock();
};
