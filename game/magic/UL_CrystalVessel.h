#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/Vessel.h"

class UL_CrystalSpring;

// One crystal socket of the lab's dry spring: it takes the crystal named by its title out of the
// tool bar, lights its own crystal for good and tells the spring.
class UL_CrystalVessel : public Vessel {
public:
    eng::Ref<UL_CrystalSpring> crystalSpring;
    // The socket's descendant "crystal", shown once its crystal is in.
    eng::Ref<eng::GameObject> crystalObj;
    bool isUnlock = false;
    LToolsEnum toolsEnum = LToolsEnum::Crystal_Yellow;
    // False when the title names no quest item; such a socket takes nothing.
    bool namesATool = false;

    // The item is known from the title as soon as the socket exists, so the spring can read every
    // socket's state on its own first frame, whichever starts first.
    void Awake() override;
    void Start() override;

    static void Reflect(eng::FieldTable<UL_CrystalVessel>& t);

private:
    void ChildAdd(Goods* crystal);
    void ChildAddFin(Goods* crystal);
};
