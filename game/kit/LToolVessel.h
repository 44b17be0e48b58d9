#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"

// A quest receptor: its title names a quest item, and the item dragged onto it out of the tool bar
// is used up here for good. Once used, the place shows its finished look (finishedObj, scene data)
// on every later visit and takes nothing more.
class LToolVessel : public Vessel {
public:
    eng::Ref<eng::GameObject> finishedObj;

    void Start() override;

    static void Reflect(eng::FieldTable<LToolVessel>& t);

private:
    void UseUp(Goods* item);
    void Settle(Goods* item);
    void ShowFinished();
};
