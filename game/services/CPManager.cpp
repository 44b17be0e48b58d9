#include "game/services/CPManager.h"

void CPManager::DoInit() {
    initRequested_ = true;
    eng::Debug::Log("CPManager: promotion configuration /cpv2/config requested");
}
