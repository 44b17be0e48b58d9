#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"
#include "game/kit/ToyCollectInSceneBtn.h"

// The dungeon's horse: a tap makes it stand up or lie down; while it stands, the thing it lay on
// can be taken, and a doll on its back rides along with its back bone.
class DG_Horse : public MyCollButton {
public:
    // The seat on the horse's back.
    eng::Ref<Vessel> horseSitVessel;
    // The quest item lying under the horse; only its collider is switched here.
    eng::Ref<ToyCollectInSceneBtn> toyCollect;
    eng::Ref<eng::Armature> horseUAC;
    eng::Ref<eng::Collider2D> toyCollectColl;
    bool isStandUp = false;

    void Start() override;
    void OnEnable() override;

    static void Reflect(eng::FieldTable<DG_Horse>& t);

private:
    void OnClick();
    void HorseUACFin(const std::string& animationName);
    void StartSeatFit();
    void StopSeatFit();

    eng::RoutineHandle seatFit_;
};
