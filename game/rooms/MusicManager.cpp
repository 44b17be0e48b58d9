/*
 * Keeps at most one record current: ChangeCD ends the old one before it begins another.
 */
#include "game/rooms/MusicManager.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/rooms/CDLogic.h"

void MusicManager::Start() {
    if (Redone) eng::DOLocalMoveX(Redone.get(), runtil1, kMarkerSeconds).SetEase(eng::Ease::Linear);
}

void MusicManager::ChangeCD(CDLogic* cd) {
    if (nowCD && nowCD.get() == cd) {
        // True marks a stop with no record to follow; the switch below passes false because
        // BeginMove comes right after.
        cd->EndMove(true);
        nowCD.Reset();
        return;
    }
    if (nowCD) {
        lastCD = nowCD;
        lastCD->EndMove(false);
    }
    nowCD.Reset(cd);
    cd->BeginMove();
}

void MusicManager::Reflect(eng::FieldTable<MusicManager>& t) {
    t.Field("Redone", &MusicManager::Redone).Field("runtil1", &MusicManager::runtil1);
}
