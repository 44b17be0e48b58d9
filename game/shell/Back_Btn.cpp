/*
 * Turns a click into closing the open overlay or, when there is none, into going back with sounds.
 */
#include "game/shell/Back_Btn.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

void Back_Btn::Start() {
    backBtn.Reset(GetComponent<eng::Button>());
    // The start of a scene load makes the button usable again, undoing an earlier
    // SetBtnCanUse(false).
    MyEvent::Instance()->startLoadingScene.Add(this, [this] { SetBtnCanUse(true); });
    if (backBtn) backBtn->onClick.Add(this, [this] { OnClick(); });
}

void Back_Btn::SetBtnCanUse(bool canUse) {
    if (backBtn) backBtn->set_interactable(canUse);
}

void Back_Btn::GoBack() {
    AudioManager::Instance()->PlaySound(SoundType::backlast, false);
    BackScene::GoBack();
}

void Back_Btn::OnClick() {
    // An open overlay takes the click: it closes and the scene stays, so leaving needs another
    // click.
    if (MyGlobal::Instance()->Gameobj) {
        MyGlobal::Instance()->CloseOverlay();
        return;
    }
    DontDestory::Instance()->PlayClickSound();
    GoBack();
}

void Back_Btn::Reflect(eng::FieldTable<Back_Btn>& t) { t.Inherit<BackScene>(); }
