/*
 * Calls back with true before OnReady returns; an empty callback is skipped.
 */
#include "game/services/ATT.h"

void ATT::OnReady(const CallBack<bool>& callback) {
    if (callback) callback(true);
}
