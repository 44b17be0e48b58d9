/*
 * Hands the configured scene to DontDestory, which carries out the change; Back_Btn overrides
 * GoBack to add a sound.
 */
#include "game/shell/BackScene.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/DontDestory.h"

void BackScene::GoBack() { DontDestory::Instance()->LoadSceneFakeAsync(backSceneName, false); }

void BackScene::Reflect(eng::FieldTable<BackScene>& t) { t.Field("backSceneName", &BackScene::backSceneName); }
