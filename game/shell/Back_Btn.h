#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shell/BackScene.h"

// The back button on the screen: it goes back, or closes the open overlay first.
class Back_Btn : public BackScene {
public:
    eng::Ref<eng::Button> backBtn;

    void Start() override;
    void GoBack() override;
    void SetBtnCanUse(bool canUse);

    static void Reflect(eng::FieldTable<Back_Btn>& t);

private:
    void OnClick();
};
