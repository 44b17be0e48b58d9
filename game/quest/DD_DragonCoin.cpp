/*
 * On waking, adds the dragonCoin title to the coin's hit titles unless it is already among them.
 */
#include "game/quest/DD_DragonCoin.h"

#include <algorithm>

#include "engine/core/FieldTable.h"

void DD_DragonCoin::Reflect(eng::FieldTable<DD_DragonCoin>& t) { t.Inherit<Toys>(); }

void DD_DragonCoin::Awake() {
    Toys::Awake();
    if (std::find(hitTitles.begin(), hitTitles.end(), _MyTitleEnum::dragonCoin) == hitTitles.end())
        hitTitles.push_back(_MyTitleEnum::dragonCoin);
}
