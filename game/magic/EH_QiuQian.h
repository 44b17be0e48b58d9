#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "game/dolls/Chair.h"

// The elves' swing: a seat for one doll that rocks with the swing's board (bone "di1") while a doll
// sits on it, and stands still at its start place when empty.
class EH_QiuQian : public Chair {
public:
    eng::Ref<eng::Armature> UAC;
    eng::Vector3 startLPos{0, 0, 0};
    eng::RoutineHandle animCoro;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<EH_QiuQian>& t);

private:
    void StartSwing();
    void StopSwing();
    void StopDoll();
};
