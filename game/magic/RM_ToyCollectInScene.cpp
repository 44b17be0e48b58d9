/*
 * Runs the base collection before asking whether all relics are found, then marks Reel_Purple as
 * used and announces the change.
 */
#include "game/magic/RM_ToyCollectInScene.h"

#include "game/framework/MyEvent.h"
#include "game/kit/LToolStates.h"
#include "game/magic/RM_Pan.h"

void RM_ToyCollectInScene::TMouseDown() {
    ToyCollectInScene::TMouseDown();
    if (!RM_Pan::AllRelicsFound()) return;
    LToolStates::Set(LToolsEnum::Reel_Purple, LToolStatesEnum::WasUsed);
    MyEvent::Instance()->_UpdateShow_ToyCollInScene(LToolsEnum::Reel_Purple);
}
