/*
 * The click handler reads targetSceneName when it runs, so a target changed after Start is the one
 * entered.
 */
#include "game/shell/Main_LoadScene.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/DontDestory.h"

void Main_LoadScene::Start() {
    MyOnTouchClick.Add(this, [this] { DontDestory::Instance()->LoadSceneFakeAsync(targetSceneName, true); });
}

void Main_LoadScene::Reflect(eng::FieldTable<Main_LoadScene>& t) {
    t.Inherit<TouchItem>().Field("targetSceneName", &Main_LoadScene::targetSceneName);
}
