/*
 * Links each tab to the chip group with the same index. Start hooks up the taps and opens the
 * first tab; SwitchTitle then settles every tab to normal size, sets the chosen one pulsing and
 * shows its group alone.
 */
#include "game/quest/DW_BanshiTitle.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/DontDestory.h"

namespace {
constexpr float kPulseScale = 1.25f;
constexpr float kPulseSeconds = 0.5f;
}  // namespace

void DW_BanshiTitle::Reflect(eng::FieldTable<DW_BanshiTitle>& t) {
    t.Field("titleButtons", &DW_BanshiTitle::titleButtons).Field("chipsContents", &DW_BanshiTitle::chipsContents);
}

void DW_BanshiTitle::Start() {
    if (titleButtons.size() != chipsContents.size())
        eng::Debug::LogError("DW_BanshiTitle: " + std::to_string(titleButtons.size()) + " tabs but " +
                             std::to_string(chipsContents.size()) + " chip groups");
    // One tween per tab, sized only here: SwitchTitle indexes this list by tab, so it must run
    // after this line and no tabs may be added later.
    scaleTweens.resize(titleButtons.size());
    for (size_t i = 0; i < titleButtons.size(); ++i) {
        if (!titleButtons[i]) continue;
        scaleTweens[i] = eng::DOScale(titleButtons[i]->transform(), 1.0f, 0.1f);
        const int index = static_cast<int>(i);
        titleButtons[i]->OnPressClick.Add(this, [this, index] {
            DontDestory::Instance()->PlayClickSound();
            // Tapping the open tab still clicks, but its pulse is not restarted.
            if (index != lastCLickIndex) SwitchTitle(index);
        });
    }
    // Called directly because lastCLickIndex is already 0, and the check in the tap handler would
    // skip it.
    SwitchTitle(0);
}

void DW_BanshiTitle::SwitchTitle(int index) {
    if (index < 0 || index >= static_cast<int>(titleButtons.size())) {
        eng::Debug::LogError("DW_BanshiTitle: no tab " + std::to_string(index));
        return;
    }
    lastCLickIndex = index;
    for (size_t i = 0; i < titleButtons.size(); ++i) {
        scaleTweens[i].Kill();
        if (titleButtons[i]) scaleTweens[i] = eng::DOScale(titleButtons[i]->transform(), 1.0f, 0.2f);
    }
    auto& current = scaleTweens[static_cast<size_t>(index)];
    // The loop above has just started shrinking this tab too; that tween must go before the pulse,
    // which loops until killed.
    current.Kill();
    if (titleButtons[static_cast<size_t>(index)])
        current = eng::DOScale(titleButtons[static_cast<size_t>(index)]->transform(), kPulseScale, kPulseSeconds)
                      .SetEase(eng::Ease::InOutSine)
                      .SetLoops(-1, eng::LoopType::Yoyo);
    ChangeFurnitureTitle(index);
}

// A tab without a group hides them all: with 3 groups, index 3 matches none.
void DW_BanshiTitle::ChangeFurnitureTitle(int index) {
    for (size_t i = 0; i < chipsContents.size(); ++i)
        if (chipsContents[i]) chipsContents[i]->SetActive(static_cast<int>(i) == index);
}
