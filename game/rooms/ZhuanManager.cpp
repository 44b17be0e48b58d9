/*
 * Passes a colour change on to one child of allZhuan, chosen by position; an unset parent, a
 * negative position or a child without a Dikuai changes nothing.
 */
#include "game/rooms/ZhuanManager.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "game/rooms/Dikuai.h"

void ZhuanManager::Changecolor(int position) {
    if (!allZhuan || position < 0 || position >= allZhuan->childCount()) return;
    if (auto* tile = allZhuan->GetChild(position)->gameObject()->GetComponent<Dikuai>()) tile->Changesp();
}

void ZhuanManager::Reflect(eng::FieldTable<ZhuanManager>& t) { t.Field("allZhuan", &ZhuanManager::allZhuan); }
