#include "game/shell/Main_LoadScene.h"

#include "game/interaction/DontDestory.h"

void Main_LoadScene::Start() {
    MyOnTouchClick.Add(this, [this] { DontDestory::Instance()->LoadSceneFakeAsync(targetSceneName, true); });
}
