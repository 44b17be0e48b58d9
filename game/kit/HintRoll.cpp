/*
 * Turns a tap on the scroll into a call to GlobalHint, through a UI button or a collider button.
 */
#include "game/kit/HintRoll.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/interaction/MyCollButton.h"

void HintRoll::Reflect(eng::FieldTable<HintRoll>& t) {
    t.Field("hintType", &HintRoll::hintType).Field("isBgDark", &HintRoll::isBgDark);
}

void HintRoll::Start() {
    if (auto* button = GetComponent<eng::Button>()) {
        button->onClick.Add(this, [this] { ShowHint(); });
        // A UI button takes precedence, so one tap is not wired up twice.
        return;
    }
    auto* collButton = GetComponent<MyCollButton>();
    if (!collButton) collButton = gameObject()->AddComponent<MyCollButton>();
    collButton->OnPressClick.Add(this, [this] { ShowHint(); });
}

void HintRoll::ShowHint() {
    // Stays empty unless isBgDark is set, so no colour of its own is passed on.
    std::optional<eng::Color> mask;
    if (isBgDark) mask = eng::Color(0, 0, 0, kDarkAlpha);
    GlobalHint::Instance()->ShowHint(true, hintType, mask);
}
