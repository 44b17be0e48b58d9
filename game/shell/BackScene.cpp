#include "game/shell/BackScene.h"

#include "game/interaction/DontDestory.h"

void BackScene::GoBack() { DontDestory::Instance()->LoadSceneFakeAsync(backSceneName, false); }
