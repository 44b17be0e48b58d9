/*
 * Keeps the wand as a list of kind and part, and moves parts on and off it. Start fills the list
 * from the wand's own light and the starting names; later parts come in through AddedWandChip,
 * which sends lights and other kinds separate ways. The list and the light's details change at
 * once, while the flights only catch up with them, so SavedWand is right even with a part still in
 * the air. Each tween callback checks its references again, as the objects may be gone when it
 * runs.
 */
#include "game/quest/DW_WandStage.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/kit/DW_WandData.h"

void DW_WandStage::Reflect(eng::FieldTable<DW_WandStage>& t) {
    t.Field("coll2D", &DW_WandStage::coll2D).Field("wandData", &DW_WandStage::wandData);
}

void DW_WandStage::Start() {
    // The light is entered before any named part: AddLight looks it up to pass on the new details
    // and colour.
    if (eng::Transform* own = transform()->Find(DW_WandData::kLightChild))
        if (auto* lightChip = own->gameObject()->GetComponent<DW_ChipItem>()) SetPart(WandChipType::light, lightChip);
    for (const std::string& name : wandData.chipNames)
        if (DW_ChipItem* chip = DW_WandData::Instance()->CreateChipItem(name)) AddedWandChip(chip, false);
}

// Gives null for a kind that is not on the wand.
DW_ChipItem* DW_WandStage::PartOf(WandChipType kind) const {
    for (const auto& [k, chip] : makedWandChipDic)
        if (k == kind) return chip.get();
    return nullptr;
}

void DW_WandStage::SetPart(WandChipType kind, DW_ChipItem* chip) {
    for (auto& [k, held] : makedWandChipDic)
        if (k == kind) {
            held.Reset(chip);  // a kind already on the wand keeps its place in the saved order
            return;
        }
    makedWandChipDic.emplace_back(kind, eng::Ref<DW_ChipItem>(chip));
}

eng::SpriteRenderer* DW_WandStage::LightSprite() const { return light() ? light()->this_SR.get() : nullptr; }

// The edges count as inside; without a collider nothing can be dropped here.
bool DW_WandStage::InDropZone(const eng::Vector2& world) const {
    if (!coll2D) return false;
    const auto b = coll2D->bounds();
    return world.x >= b.min.x && world.x <= b.max.x && world.y >= b.min.y && world.y <= b.max.y;
}

WandSaveData DW_WandStage::SavedWand() const {
    WandSaveData saved;
    for (const auto& [kind, chip] : makedWandChipDic)
        if (chip) saved.chipNames.push_back(chip->chipDetails.chipName);
    return saved;
}

void DW_WandStage::AddedWandChip(DW_ChipItem* chip, bool animate) {
    // Parented first, because the flights start from the local position and end at lPos, both
    // measured in the wand's space.
    chip->transform()->SetParent(transform(), true);
    chip->set_ThisSortingOrder(kFlyingOrder);
    if (chip->chipDetails.chipType == WandChipType::light) AddLight(chip, animate);
    else AddPart(chip, animate);
}

// The chip only carries the colour: it flies to the wand, hands the colour over, fades out and
// goes back to the pool, while the wand's own light stays in the list. A colour that cannot be
// parsed leaves the light as it looks, though its details are still replaced.
void DW_WandStage::AddLight(DW_ChipItem* chip, bool animate) {
    eng::Color color;
    const bool parsed = chip->LightColor(color);
    // The wand's own light stands for every light put on: it carries the name that is saved.
    if (DW_ChipItem* own = light()) own->chipDetails = chip->chipDetails;
    if (!animate) {
        GameObjectPool::Instance()->MyDestory(chip->gameObject());
        if (parsed && LightSprite()) LightSprite()->color = color;
        return;
    }
    const eng::Vector3 to = chip->chipDetails.lPos.ToVector3();
    // Flights have equal speed, not equal time: 7.5 units at speed 15 take 0.5 s.
    const float duration = glm::distance(chip->transform()->localPosition(), to) / kFlySpeed;
    eng::Ref<DW_ChipItem> flying(chip);
    eng::Ref<DW_WandStage> self(this);
    chip->moveTween.Kill();
    chip->moveTween = eng::DOLocalMove(chip->transform(), to, duration).OnComplete([self, flying, parsed, color] {
        if (!self || !flying) return;
        if (parsed && self->LightSprite()) {
            // A second light may land while the first is still blending; the later colour wins.
            self->lightColor_.Kill();
            self->lightColor_ = eng::DOColor(self->LightSprite(), color, kLightSeconds);
        }
        // Back to the pool, not destroyed: the pool still holds it for the next light.
        flying->moveTween = eng::DOFade(flying->this_SR.get(), 0, kFadeSeconds).OnComplete([flying] {
            if (flying) GameObjectPool::Instance()->MyDestory(flying->gameObject());
        });
    });
}

void DW_WandStage::AddPart(DW_ChipItem* chip, bool animate) {
    const WandChipType kind = chip->chipDetails.chipType;
    const eng::Vector3 to = chip->chipDetails.lPos.ToVector3();
    // Fetched before SetPart, which overwrites the entry and would lose the old part.
    eng::Ref<DW_ChipItem> old(PartOf(kind));
    SetPart(kind, chip);
    if (!animate) {
        chip->set_ThisSortingOrder(chip->chipDetails.sortingOrder);
        chip->transform()->set_localPosition(to);
        // Putting on the part that is already there must not send it to the pool.
        if (old && old.get() != chip) GameObjectPool::Instance()->MyDestory(old->gameObject());
        return;
    }
    const eng::Vector3 from = chip->transform()->localPosition();
    // A third of the flight further on in the same direction: from x = 6 to x = 0 gives 0 + (0 -
    // 6) / 3 = -2, so the old part is pushed away from where the new one came.
    const eng::Vector3 knockTo = to + (to - from) / 3.0f;
    eng::Ref<DW_ChipItem> flying(chip);
    eng::Ref<DW_WandStage> self(this);
    chip->moveTween.Kill();
    chip->moveTween = eng::DOLocalMove(chip->transform(), to, glm::distance(from, to) / kFlySpeed)
                          .SetEase(eng::Ease::InSine)
                          .OnComplete([self, flying, old, knockTo] {
                              if (!flying) return;
                              flying->set_ThisSortingOrder(flying->chipDetails.sortingOrder);
                              // A starting wand without this kind has nothing to knock off.
                              if (self && old && old.get() != flying.get()) self->KnockOff(old.get(), knockTo);
                          });
}

// Moves x and y with separate tweens: x drifts on at an even pace, loop after loop, and y decides
// the end. When y arrives it stops the drift, and only then does the part drop. The drift is
// shared with the callback so that it can be killed there.
void DW_WandStage::KnockOff(DW_ChipItem* old, const eng::Vector3& target) {
    old->set_ThisSortingOrder(kFlyingOrder);
    eng::Transform* t = old->transform();
    const float duration = glm::distance(t->localPosition(), target) / kFlySpeed;
    auto drift = std::make_shared<eng::Tween>(
        eng::DOLocalMoveX(t, target.x, duration).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Incremental));
    eng::Ref<DW_ChipItem> knocked(old);
    old->moveTween.Kill();
    old->moveTween = eng::DOLocalMoveY(t, target.y, duration).OnComplete([knocked, drift] {
        drift->Kill();
        if (knocked) knocked->DropDown(nullptr);
    });
}
