/*
 * Awake subscribes to scene arrivals, and OnArrival then drops the copy left from the last visit
 * and makes a new one from game_Obj when the scene is thisSceneType.
 */
#include "game/kit/LittleGame.h"

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/DontDestory.h"

void LittleGame::Awake() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnArrival(scene); });
}

void LittleGame::OnArrival(SceneNameType scene) {
    // The old instance goes first, so that coming straight back into the scene still leaves one.
    if (go && DontDestory::Instance()->lastSceneName == thisSceneType) {
        eng::Destroy(go.get());
        // Cleared by hand so that the test below sees no copy, whenever the destroyed object
        // really goes.
        go.Reset(nullptr);
    }
    if (scene != thisSceneType || go) return;
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(game_Obj);
    if (!prefab) {
        eng::Debug::LogWarning("LittleGame on " + gameObject()->name() + ": no template \"" + game_Obj + "\"");
        return;
    }
    go.Reset(eng::Instantiate(prefab, transform()));
}

void LittleGame::Reflect(eng::FieldTable<LittleGame>& t) {
    t.Field("game_Obj", &LittleGame::game_Obj).Field("thisSceneType", &LittleGame::thisSceneType);
}
