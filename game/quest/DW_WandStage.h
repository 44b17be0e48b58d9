#pragma once
#include <utility>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/framework/WandSaveData.h"
#include "game/kit/DW_ChipItem.h"

// The wand on the designer's stage: one part of each kind. A new part flies onto the wand and
// knocks the old part of its kind off; a light recolours the wand's own light instead.
class DW_WandStage : public eng::MonoBehaviour {
public:
    static constexpr float kFlySpeed = 15;
    static constexpr float kLightSeconds = 0.5f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr int kFlyingOrder = 10;

    eng::Ref<eng::Collider2D> coll2D;
    WandSaveData wandData;
    // In the order the parts came: the light, then the starting wand's order, which the save keeps.
    std::vector<std::pair<WandChipType, eng::Ref<DW_ChipItem>>> makedWandChipDic;

    void Start() override;
    void AddedWandChip(DW_ChipItem* chip, bool animate);
    // Whether a world point lies in the drop zone (x and y only).
    bool InDropZone(const eng::Vector2& world) const;
    WandSaveData SavedWand() const;
    DW_ChipItem* PartOf(WandChipType kind) const;

    static void Reflect(eng::FieldTable<DW_WandStage>& t);

private:
    void SetPart(WandChipType kind, DW_ChipItem* chip);
    void AddLight(DW_ChipItem* chip, bool animate);
    void AddPart(DW_ChipItem* chip, bool animate);
    void KnockOff(DW_ChipItem* old, const eng::Vector3& target);
    DW_ChipItem* light() const { return PartOf(WandChipType::light); }
    eng::SpriteRenderer* LightSprite() const;

    eng::Tween lightColor_;
};
