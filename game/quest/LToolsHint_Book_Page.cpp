/*
 * Shows one entry of LToolsHint's pageInfos on a page that is reused for each spread. UpdatePage
 * records the entry in imgIndex, and the clue button later passes that index to the clue panel.
 */
#include "game/quest/LToolsHint_Book_Page.h"

#include "engine/core/GameObject.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/DontDestory.h"
#include "game/kit/LtoolGlobal.h"
#include "game/quest/LToolsClue_Panel.h"
#include "game/quest/LToolsHint.h"

void LToolsHint_Book_Page::Awake() {
    if (auto* img = FindHelper::FindChild(transform(), "lImg")) lImg.Reset(img->gameObject()->GetComponent<eng::Image>());
    if (auto* text = FindHelper::FindChild(transform(), "lText")) lText.Reset(text->gameObject()->GetComponent<eng::Text>());
    if (auto* clue = FindHelper::FindChild(transform(), "clueBtn")) clue_Btn.Reset(clue->gameObject()->GetComponent<eng::Button>());
    LToolsHint* hint = LToolsHint::Instance();
    if (clue_Btn) {
        if (auto* picture = clue_Btn->gameObject()->GetComponent<eng::Image>())
            picture->set_spriteName(DontDestory::Iszh() ? hint->clueSpr_zh : hint->clueSpr_en);
        // imgIndex is read at the tap and not captured here, so one handler serves whatever entry
        // the page shows by then.
        clue_Btn->onClick.Add(this, [this] {
            if (LToolsHint::Instance()->lToolsHint_Panel) LToolsHint::Instance()->lToolsHint_Panel->ShowHint(imgIndex);
        });
    }
    UpdatePage(0);
}

// An index past the list is normal on the last spread of an odd-sized book; it hides the content
// and leaves the old picture and text in place.
void LToolsHint_Book_Page::UpdatePage(int entry) {
    imgIndex = entry;
    const auto& entries = LToolsHint::Instance()->pageInfos;
    const bool shown = entry >= 0 && entry < static_cast<int>(entries.size());
    ShowContent(shown);
    if (!shown) return;
    const PageInfo& info = entries[static_cast<size_t>(entry)];
    if (lImg) lImg->set_spriteName(info.lSpr);
    if (lText) lText->set_text(LtoolGlobal::Instance()->PropOf(info.hintEnum).Name_Language());
}

// Switches the children and not the page object itself, so the page stays active while blank.
void LToolsHint_Book_Page::ShowContent(bool show) {
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(show);
}
