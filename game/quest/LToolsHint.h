#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/MonoSingleton.h"
#include "game/quest/PageInfo.h"

class LToolsHint_Book;
class LToolsHint_Book_Page;
class LToolsClue_Panel;

// The hint book of the main scene's UI: spreads of two pages, each an item's picture and name with
// a clue button that opens the item's larger clue picture.
class LToolsHint : public MonoSingleton<LToolsHint> {
public:
    static constexpr float kOpenSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;

    eng::Ref<eng::GameObject> panel;  // what opens and closes; the book's holder stays active
    eng::Ref<eng::Button> open_Btn;
    eng::Ref<eng::Button> close_Btn;
    eng::Ref<eng::Image> bg_Img;
    std::vector<PageInfo> pageInfos;
    eng::Ref<LToolsHint_Book> lToolsHint_Book;
    eng::Ref<LToolsClue_Panel> lToolsHint_Panel;
    std::string clueSpr_zh;
    std::string clueSpr_en;
    std::vector<eng::Ref<LToolsHint_Book_Page>> pages;
    int leftPageIndex = 0;
    eng::Tween book_ScaleTween;
    eng::Tween bg_FadeTween;

    void Start() override;
    void OpenPanel_Click() { OpenPanel(); }
    void OpenPanel();
    void closePanel();

    // The left entry of the spread after a step of -2, 0 or 2 from left, with entries entries and
    // pagesPerSpread pages; an empty book, or one without pages, stays at 0.
    static int StepLeftIndex(int left, int step, int entries, int pagesPerSpread);

    static void Reflect(eng::FieldTable<LToolsHint>& t);
};
