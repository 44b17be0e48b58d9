#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/interaction/Cake.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/OpenCloseShelf.h"

// The oven: a receptor inside a cupboard whose door pictures "Opened" and "Closed" (descendants
// of the receptor's parent) are collider buttons. Shutting the door on a filled cake mould bakes
// it: 3 s later the mould's cake is made and smoke puffs out; the door is locked meanwhile.
class CakeVessel : public Vessel {
public:
    static constexpr float kBakeSeconds = 3;

    eng::Ref<OpenCloseShelf> closeShelf;
    eng::Ref<eng::GameObject> opened_Obj;
    eng::Ref<eng::GameObject> closed_Obj;
    bool ishave = false;
    eng::Ref<Cake> cake;

    void Start() override;
    // A tap on the open door, which shuts it.
    void OnDoorShut();
    // A tap on the shut door, which opens it.
    void OnDoorOpen();

    bool doorUsable() const { return doorUsable_; }

    static void Reflect(eng::FieldTable<CakeVessel>& t);

private:
    void DisableCakeCollider();
    void SetDoorUsable(bool usable);
    // On the shared host: a bake finishes even when the player leaves the room meanwhile.
    static eng::Routine Bake(eng::Ref<CakeVessel> self);

    bool doorUsable_ = true;
};
