#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The larger clue picture of one hint-book entry, popping up over the book.
class LToolsClue_Panel : public eng::MonoBehaviour {
public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.2f;

    eng::Ref<eng::Image> rImg;
    eng::Ref<eng::Button> close_Btn;
    eng::Ref<eng::Transform> hintPanel;
    eng::Tween scaleTween;

    void Awake() override;
    void ShowHint(int entry);
    void HideHint();

    static void Reflect(eng::FieldTable<LToolsClue_Panel>&) {}
};
