#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

// Shows the side bar, the start panel and the back button as each scene asks.
class MyUI : public MonoSingleton<MyUI> {
public:
    eng::Ref<eng::GameObject> backBtn;
    eng::Ref<eng::GameObject> cebianlan;
    eng::Ref<eng::GameObject> PlayStart;

    void Start() override;
    void ShowHideBackBtn(bool show);

    static void Reflect(eng::FieldTable<MyUI>& t);

private:
    void OnLoadSceneDone(SceneNameType scene);
};
