/*
 * Opens and closes the hint book and works out which spread a page turn leads to. OpenPanel
 * restarts the pop-up and the backdrop fade from zero, while closePanel stops both and hides the
 * book at once. StepLeftIndex is plain arithmetic that LToolsHint_Book calls with its page count,
 * storing the result in leftPageIndex.
 */
#include "game/quest/LToolsHint.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/MyEvent.h"
#include "game/quest/LToolsClue_Panel.h"
#include "game/quest/LToolsHint_Book.h"

void LToolsHint::Reflect(eng::FieldTable<LToolsHint>& t) {
    t.Field("panel", &LToolsHint::panel)
        .Field("open_Btn", &LToolsHint::open_Btn)
        .Field("close_Btn", &LToolsHint::close_Btn)
        .Field("bg_Img", &LToolsHint::bg_Img)
        .Field("pageInfos", &LToolsHint::pageInfos)
        .Field("lToolsHint_Book", &LToolsHint::lToolsHint_Book)
        .Field("lToolsHint_Panel", &LToolsHint::lToolsHint_Panel)
        .Field("clueSpr_zh", &LToolsHint::clueSpr_zh)
        .Field("clueSpr_en", &LToolsHint::clueSpr_en);
}

void LToolsHint::Start() {
    if (open_Btn) open_Btn->onClick.Add(this, [this] { OpenPanel_Click(); });
    if (close_Btn) close_Btn->onClick.Add(this, [this] { closePanel(); });
    // A child closes the book by tapping beside it too, and it never stays open into another place.
    if (bg_Img)
        if (auto* beside = bg_Img->gameObject()->GetComponent<eng::Button>()) beside->onClick.Add(this, [this] { closePanel(); });
    MyEvent::Instance()->startLoadingScene.Add(this, [this] { closePanel(); });
}

void LToolsHint::OpenPanel() {
    if (panel) panel->SetActive(true);
    if (close_Btn) close_Btn->gameObject()->SetActive(true);
    // Tweens from an earlier opening are stopped before scale and colour are reset, or they would
    // keep writing over the new start values.
    book_ScaleTween.Kill();
    bg_FadeTween.Kill();
    if (lToolsHint_Book) {
        eng::Transform* book = lToolsHint_Book->transform();
        book->set_localScale({0, 0, 0});
        book_ScaleTween = eng::DOScale(book, 1.0f, kOpenSeconds).SetEase(eng::Ease::OutBack);
    }
    if (bg_Img) {
        bg_Img->set_color({1, 1, 1, 0});
        bg_FadeTween = eng::DOFade(bg_Img.get(), 1, kFadeSeconds);
    }
}

// Also runs on a scene load while the book is closed, and then just repeats the hidden state.
void LToolsHint::closePanel() {
    if (close_Btn) close_Btn->gameObject()->SetActive(false);
    book_ScaleTween.Kill();
    bg_FadeTween.Kill();
    if (panel) panel->SetActive(false);
}

int LToolsHint::StepLeftIndex(int left, int step, int entries, int pagesPerSpread) {
    if (entries <= 0 || pagesPerSpread <= 0) return 0;
    left += step;
    // Past the end wraps to the first spread: with 5 entries, 4 + 2 = 6 gives 0.
    if (left >= entries) return 0;
    if (left < 0) {
        // Before the start wraps to the last spread. From 0, a step of -2 gives 2 * 2 = 4 with 5
        // entries, a half-filled spread, and 2 * (3 - 1) = 4 with 6, where 2 * 3 would lie past
        // the end.
        const int spreads = entries / pagesPerSpread;
        return entries % pagesPerSpread == 0 ? pagesPerSpread * (spreads - 1) : pagesPerSpread * spreads;
    }
    return left;
}
