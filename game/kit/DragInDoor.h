#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/interaction/Vessel.h"

class Goods;

// The door receptor: a doll dropped on the door goes into the scene behind it (its DoorType) and
// is parked in the doll tray while the loading screen is up; the next scene puts it at its door
// arrival point. Only dolls are taken in; anything else lands wherever else it can.
class DragInDoor : public Vessel {
public:
    DragInDoor();

    void Start() override;
    bool CanInVessel(Goods* inGoods) override;

    static void Reflect(eng::FieldTable<DragInDoor>& t);

private:
    void SendThrough(Goods* doll);
    eng::Routine ParkInTray(eng::Ref<Goods> doll);
};
