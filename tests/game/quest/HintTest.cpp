/*
 * Checks the full-screen hint pictures and the paged hint book. The paging arithmetic is tested as
 * a plain function with no scene. The other tests enter the dragon den through QuestPlay, then
 * open a hint by direct call, through a scroll or by tapping a bar slot, and read the result from
 * the shared GlobalHint or LToolsHint instance.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/kit/GlobalHint.h"
#include "game/kit/HintRoll.h"
#include "game/quest/LToolsHint.h"
#include "game/quest/LToolsHint_Book.h"
#include "game/kit/LtoolGlobal.h"
#include "game/quest/LToolsHint_Book_Page.h"
#include "tests/game/quest/QuestPlay.h"

TEST(LToolsHintPaging, StepsWrapAroundTheBook) {
    struct Case {
        const char* name;
        int left, step, entries, pages, expected;
    };
    // Stepping left from 0 lands on the last spread, which starts at the highest even index that
    // has an entry: 6 for 7 entries and also 6 for 8. With no entries or no pages the index stays
    // 0.
    const Case cases[] = {
        {"left from the first spread of 7", 0, -2, 7, 2, 6},
        {"right from the last spread of 7", 6, 2, 7, 2, 0},
        {"left from the first spread of 8", 0, -2, 8, 2, 6},
        {"right within the book", 2, 2, 8, 2, 4},
        {"an empty book stays shut", 0, -2, 0, 2, 0},
        {"a book without pages", 0, -2, 7, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LToolsHint::StepLeftIndex(c.left, c.step, c.entries, c.pages), c.expected);
    }
}

namespace {

class HintPlay : public QuestPlay {
protected:
    GlobalHint* hint() { return GlobalHint::Instance(); }
    // The enum's number is the index, so hintObjs must keep the order of HintType.
    eng::GameObject* picture(GlobalHint::HintType type) { return hint()->hintObjs[static_cast<size_t>(type)].get(); }
    eng::GameObject* mask() { return hint()->darkMask_Img->gameObject(); }
    void TapMask() {
        h.Tap({960, 100});
        h.Step(1);
    }
};

}  // namespace

// A tap on the mask while the picture grows hides it; a tap while it is hiding changes nothing.
TEST_F(HintPlay, MaskTapHidesOnceTheFirstTime) {
    Enter(SceneNameType::DragonDen);
    hint()->ShowHint(true, GlobalHint::HintType::Reel_Blue);
    h.Advance(0.1f);
    ASSERT_TRUE(mask()->activeSelf());
    EXPECT_TRUE(picture(GlobalHint::HintType::Reel_Blue)->activeSelf());
    TapMask();
    EXPECT_FALSE(hint()->canClick);
    // This tap arrives while canClick is false. It must not restart or reverse the hiding, which
    // still has to end within the 0.4 s below and set canClick again.
    TapMask();
    h.Advance(0.4f);
    EXPECT_FALSE(mask()->activeSelf());
    EXPECT_FALSE(picture(GlobalHint::HintType::Reel_Blue)->activeSelf());
    EXPECT_TRUE(hint()->canClick);
    EXPECT_FALSE(hint()->showedObj);
}

// A dark scroll colours the mask black at 0.85; the next picture without a colour has the mask's own.
TEST_F(HintPlay, DarkScrollColoursTheMaskOnce) {
    Enter(SceneNameType::DragonDen);
    // Read before the scroll recolours the mask, as the value to expect at the end.
    const eng::Color own = hint()->darkMask_Img->color();
    auto* scroll = room->gameObject()->AddComponent<HintRoll>();
    scroll->hintType = GlobalHint::HintType::Reel_Yellow;
    scroll->isBgDark = true;
    scroll->ShowHint();
    h.Step(1);
    EXPECT_EQ(hint()->darkMask_Img->color(), eng::Color(0, 0, 0, 0.85f));
    hint()->ShowHint(false, GlobalHint::HintType::Patchment);
    h.Advance(0.5f);
    hint()->ShowHint(true, GlobalHint::HintType::Patchment);
    h.Step(1);
    EXPECT_EQ(hint()->darkMask_Img->color(), own);
}

// A hint item's slot opens its picture on a tap that stays within half a pixel, not on a move.
TEST_F(HintPlay, HintSlotTapOpensItsPicture) {
    Saved(LToolsEnum::Patchment, LToolStatesEnum::IsUsing);
    bar()->PutInBar(LToolsEnum::Patchment);
    Enter(SceneNameType::DragonDen);
    OpenBar();
    // The longer move goes first: the mask has to be still off to show that a 1 pixel move opens
    // nothing. The 0.4 pixel tap then opens the picture, which stays up for the last check.
    for (float moved : {1.0f, 0.4f}) {
        PressAndMove(SlotOf(LToolsEnum::Patchment), {moved, 0});
        h.Release(0);
        h.Step(2);
        EXPECT_EQ(mask()->activeSelf(), moved < 0.5f) << "moved " << moved;
    }
    EXPECT_TRUE(picture(GlobalHint::HintType::Patchment)->activeSelf());
}

// The shipped book opens on its first spread and turns to its last one, half empty.
TEST_F(HintPlay, BookTurnsToItsLastSpread) {
    Enter(SceneNameType::DragonDen);
    LToolsHint* book = LToolsHint::Instance();
    ASSERT_EQ(book->pageInfos.size(), 7u);
    book->OpenPanel();
    h.Advance(0.5f);
    ASSERT_TRUE(book->lToolsHint_Book);
    LToolsHint_Book* pages = book->lToolsHint_Book.get();
    ASSERT_EQ(pages->pages.size(), 2u);
    // With 7 entries on 2 pages, 0 - 2 wraps to 6. Entry 6, the Crown, fills the left page, and
    // index 7 does not exist, so the right picture is off. The size checks above guard these
    // numbers.
    pages->ChangePage(-2);
    EXPECT_EQ(book->leftPageIndex, 6);
    EXPECT_TRUE(pages->pages[0]->lImg->gameObject()->activeSelf());
    EXPECT_EQ(pages->pages[0]->lText->text(), LtoolGlobal::Instance()->PropOf(LToolsEnum::Crown).Name_Language());
    EXPECT_FALSE(pages->pages[1]->lImg->gameObject()->activeSelf()) << "there is no eighth entry";
    book->closePanel();
    EXPECT_FALSE(book->panel->activeSelf());
}
