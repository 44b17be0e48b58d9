#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Goods.h"
#include "game/services/SiblingEventAnalytics.h"

// Sends the analytics event str whenever a finger touches the item beside it down.
class ToyFireBase : public SiblingEventAnalytics<ToyFireBase, Goods> {
public:
    static constexpr const char* kSourceWhat = "item";
    void Watch(Goods& goods) {
        goods.MyOnTouchDown.Add(this, [this] { Firebase(); });
    }

    static void Reflect(eng::FieldTable<ToyFireBase>& t);
};
