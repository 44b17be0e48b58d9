#include "game/shell/BackScene.h"

#include "game/shell/DontDestory.h"

void BackScene::GoBack() { DontDestory::Instance()->LoadSceneFakeAsync(backSceneName, false); }
