/*
 * Switches three pieces of the interface on and off whenever LoadSceneDone is raised, each by its
 * own test on the arriving scene.
 */
#include "game/interaction/MyUI.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"

void MyUI::Reflect(eng::FieldTable<MyUI>& t) {
    t.Field("cebianlan", &MyUI::cebianlan).Field("PlayStart", &MyUI::PlayStart);
}

void MyUI::Start() {
    // Without a child of this name backBtn keeps its value, and ShowHideBackBtn does nothing while
    // that is empty.
    if (eng::Transform* found = transform()->Find("Back_Btn")) backBtn.Reset(found->gameObject());
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
}

void MyUI::ShowHideBackBtn(bool show) {
    if (backBtn) backBtn->SetActive(show);
}

void MyUI::OnLoadSceneDone(SceneNameType scene) {
    if (cebianlan) cebianlan->SetActive(scene == SceneNameType::Main_Start);
    if (PlayStart) PlayStart->SetActive(scene == SceneNameType::SelectRoom);
    const auto& hidden = MyGlobal::Instance()->hideBackBtnScenes;
    // A scene missing from the hide list gives end(), so the button shows by default.
    ShowHideBackBtn(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
}
