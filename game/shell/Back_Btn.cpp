#include "game/shell/Back_Btn.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/DontDestory.h"

void Back_Btn::Start() {
    backBtn.Reset(GetComponent<eng::Button>());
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
    if (MyGlobal::Instance()->Gameobj) {
        CloseOverlay();
        return;
    }
    DontDestory::Instance()->PlayClickSound();
    GoBack();
}

void Back_Btn::CloseOverlay() {
    MyGlobal* global = MyGlobal::Instance();
    if (global->sceneObj.size() > 1 && global->sceneObj[1]) global->sceneObj[1]->SetActive(true);
    if (auto* router = eng::FindObjectOfType<TouchFrame>()) router->set_enabled(true);
    if (auto* camera = eng::FindObjectOfType<MoveCam>()) camera->canUse = true;
    // Forgotten at once, not when the destroy lands, so that the next switch is not refused.
    eng::World::Current().Destroy(global->Gameobj.get());
    global->Gameobj.Reset();
}

void Back_Btn::Reflect(eng::FieldTable<Back_Btn>& t) { t.Inherit<BackScene>(); }
