#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One page of the hint book: an entry's picture and name, and the clue button for that entry.
class LToolsHint_Book_Page : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> clue_Btn;
    eng::Ref<eng::Image> lImg;
    eng::Ref<eng::Text> lText;
    int imgIndex = 0;

    // Before the book's first frame, so that the book can fill the page at once.
    void Awake() override;
    void UpdatePage(int entry);

    static void Reflect(eng::FieldTable<LToolsHint_Book_Page>&) {}

private:
    // The page's own parts are all shown or hidden together with its content.
    void ShowContent(bool show);
};
