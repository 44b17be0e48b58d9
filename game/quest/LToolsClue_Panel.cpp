/*
 * Shows one entry's larger picture, taken from LToolsHint's pageInfos, by growing the part held in
 * hintPanel, and shrinks it away again when the close button is tapped. Showing and hiding share
 * scaleTween, so the later call cancels the earlier one's animation.
 */
#include "game/quest/LToolsClue_Panel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/quest/LToolsHint.h"

void LToolsClue_Panel::Awake() {
    if (auto* img = FindHelper::FindChild(transform(), "RImg")) rImg.Reset(img->gameObject()->GetComponent<eng::Image>());
    if (auto* close = FindHelper::FindChild(transform(), "closeBtn"))
        close_Btn.Reset(close->gameObject()->GetComponent<eng::Button>());
    hintPanel.Reset(FindHelper::FindChild(transform(), "book"));
    if (close_Btn) close_Btn->onClick.Add(this, [this] { HideHint(); });
}

void LToolsClue_Panel::ShowHint(int entry) {
    const auto& entries = LToolsHint::Instance()->pageInfos;
    if (entry < 0 || entry >= static_cast<int>(entries.size())) {
        eng::Debug::LogError("LToolsClue_Panel: no book entry " + std::to_string(entry));
        return;
    }
    gameObject()->SetActive(true);
    if (rImg) rImg->set_spriteName(entries[static_cast<size_t>(entry)].rSpr);
    // A shrink still running would switch the panel off on completion, just after it was opened.
    scaleTween.Kill();
    if (!hintPanel) return;
    hintPanel->set_localScale({0, 0, 0});
    scaleTween = eng::DOScale(hintPanel.get(), 1.0f, kShowSeconds).SetEase(eng::Ease::OutBack);
}

void LToolsClue_Panel::HideHint() {
    scaleTween.Kill();
    if (!hintPanel) {
        gameObject()->SetActive(false);
        return;
    }
    // The object goes off only after the shrink, and the callback checks its own reference because
    // the object may be gone by then.
    eng::Ref<eng::GameObject> self(gameObject());
    scaleTween = eng::DOScale(hintPanel.get(), 0.0f, kHideSeconds).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}
