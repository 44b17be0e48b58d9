#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "game/framework/LToolsEnum.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

// The event hub announcing the steps of a scene switch and quest-item changes. Listeners run
// synchronously, in subscription order; the hub is never cleared and outlives engine-scene loads.
class MyEvent : public MonoSingleton<MyEvent> {
public:
    static void Reflect(eng::FieldTable<MyEvent>&) {}

    eng::Event<> startLoadingScene;
    eng::Event<> GetMyData;
    eng::Event<SceneNameType> LoadSceneDone;
    eng::Event<SceneNameType> CloseLoading;
    eng::Event<LToolsEnum> UpdateShow_ToyCollInScene;

    void _StartLoadingScene() { startLoadingScene.Invoke(); }
    void _GetMyData() { GetMyData.Invoke(); }
    void _LoadSceneDone(SceneNameType scene) { LoadSceneDone.Invoke(scene); }
    void _CloseLoading(SceneNameType scene) { CloseLoading.Invoke(scene); }
    void _UpdateShow_ToyCollInScene(LToolsEnum item) { UpdateShow_ToyCollInScene.Invoke(item); }

    // Marks the hub to survive engine-scene loads as soon as it exists, so no listener is lost.
    void Awake() override;
};
