#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/interaction/Vessel.h"
#include "game/services/SiblingEventAnalytics.h"

// Sends the analytics event str whenever the receptor beside it takes in an item, every time, also
// when the same item comes back.
class ChildAddFireBase : public SiblingEventAnalytics<ChildAddFireBase, Vessel> {
public:
    static constexpr const char* kSourceWhat = "receptor";
    void Watch(Vessel& vessel) {
        vessel.onChildAdded.Add(this, [this](Goods*) { Firebase(); });
    }

    static void Reflect(eng::FieldTable<ChildAddFireBase>& t);
};
