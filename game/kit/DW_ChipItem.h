#pragma once
#include <functional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/kit/WandChipDetails.h"

// One wand part object, made from its template by the part catalogue and given back to the pool
// when it falls away or is replaced.
class DW_ChipItem : public eng::MonoBehaviour {
public:
    static constexpr float kFallSpeed = 20;
    static constexpr float kFallY = -10;
    static constexpr int kFallOrder = 3;

    eng::Ref<eng::SortingGroup> this_SG;
    eng::Ref<eng::SpriteRenderer> this_SR;
    WandChipDetails chipDetails;
    eng::Tween moveTween;

    void Awake() override;

    int ThisSortingOrder() const;
    void set_ThisSortingOrder(int order);
    // The light's colour of the record; false (colour untouched) when it does not parse.
    bool LightColor(eng::Color& color) const;
    // Falls off the screen in the active room and goes back to the pool; then onFallen runs.
    void DropDown(std::function<void()> onFallen);
    void RunChipDetailsData();

    static void Reflect(eng::FieldTable<DW_ChipItem>& t);
};
