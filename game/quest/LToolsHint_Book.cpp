/*
 * Collects the page components under the book and turns them by spreads. ChangePage moves the
 * shared leftPageIndex through LToolsHint::StepLeftIndex and then gives each page the entry at its
 * offset from the left one.
 */
#include "game/quest/LToolsHint_Book.h"

#include "engine/core/GameObject.h"
#include "game/framework/FindHelper.h"
#include "game/quest/LToolsHint.h"
#include "game/quest/LToolsHint_Book_Page.h"

void LToolsHint_Book::Start() {
    if (auto* l = FindHelper::FindChild(transform(), "lBtn")) left_Btn.Reset(l->gameObject()->GetComponent<eng::Button>());
    if (auto* r = FindHelper::FindChild(transform(), "rBtn")) right_Btn.Reset(r->gameObject()->GetComponent<eng::Button>());
    // The order of this list decides which entry a page shows, so the left page has to come first.
    for (LToolsHint_Book_Page* page : gameObject()->GetComponentsInChildren<LToolsHint_Book_Page>(true)) pages.emplace_back(page);
    if (left_Btn) left_Btn->onClick.Add(this, [this] { ChangePage(-2); });
    if (right_Btn) right_Btn->onClick.Add(this, [this] { ChangePage(2); });
    // A step of 0 fills the pages without turning.
    ChangePage(0);
}

void LToolsHint_Book::ChangePage(int step) {
    LToolsHint* hint = LToolsHint::Instance();
    hint->leftPageIndex = LToolsHint::StepLeftIndex(hint->leftPageIndex, step, static_cast<int>(hint->pageInfos.size()),
                                                    static_cast<int>(pages.size()));
    // At left 4 of 5 entries the second page gets entry 5, which UpdatePage hides.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->UpdatePage(hint->leftPageIndex + static_cast<int>(i));
}
