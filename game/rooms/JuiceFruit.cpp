/*
 * Gives the Goods on the same object the juiceFruit title on waking, unless it is listed already;
 * without a Goods it does nothing.
 */
#include "game/rooms/JuiceFruit.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"

void JuiceFruit::Awake() {
    Goods* fruit = GetComponent<Goods>();
    if (!fruit) return;
    std::vector<_MyTitleEnum>& titles = fruit->hitTitles;
    if (std::find(titles.begin(), titles.end(), _MyTitleEnum::juiceFruit) == titles.end())
        titles.push_back(_MyTitleEnum::juiceFruit);
}

void JuiceFruit::Reflect(eng::FieldTable<JuiceFruit>& t) { t.Field("juiceFruitType", &JuiceFruit::juiceFruitType); }
