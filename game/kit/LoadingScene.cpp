/*
 * Start begins the load with activation held back and Update releases it once nowProcess is 100,
 * so, with the count gaining at most one a frame, the screen stays up for at least a hundred
 * updates.
 */
#include "game/kit/LoadingScene.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "game/kit/scenename.h"

void LoadingScene::Start() {
    if (scenename::SceneName.empty()) {
        eng::Debug::LogError("LoadingScene: no scene to load (scenename::SceneName is empty)");
        return;
    }
    async = eng::World::Current().LoadSceneAsync(scenename::SceneName, eng::LoadSceneMode::Single);
    if (async) async->allowSceneActivation = false;
}

void LoadingScene::Update() {
    if (!async) return;
    // A progress of 0.5 gives 50; from kLoadedProgress on the target jumps to 100, because with
    // activation held back the load gets no further.
    const int target = async->progress >= kLoadedProgress ? 100 : static_cast<int>(std::trunc(async->progress * 100));
    if (nowProcess < target) ++nowProcess;
    const float shown = static_cast<float>(nowProcess) / 100;
    if (image) {
        eng::Color c = image->color();
        c.a = shown;
        image->set_color(c);
    }
    if (processBar) processBar->set_value(shown);
    if (nowProcess >= 100) async->allowSceneActivation = true;
}

void LoadingScene::Reflect(eng::FieldTable<LoadingScene>& t) {
    t.Field("image", &LoadingScene::image).Field("processBar", &LoadingScene::processBar);
}
