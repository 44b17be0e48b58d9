#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/TouchItem.h"
#include "game/interaction/Vessel.h"

// A quest item lying in a place: shown while its item waits to be found, collected into the tool
// bar by a touch. A receptor it guards opens once it has been collected. Places with their own
// rules derive from it and run these steps first.
class ToyCollectInScene : public TouchItem {
public:
    LToolsEnum lToolsEnum = LToolsEnum::Patchment;
    eng::Ref<Vessel> parentVessel;
    bool canDragCollect = true;

    void Start() override;
    virtual void Init();
    virtual void TMouseDown();

    static void Reflect(eng::FieldTable<ToyCollectInScene>& t);

private:
    void ShowByState(LToolsEnum tool);
    eng::Vector3 Centre();
};
