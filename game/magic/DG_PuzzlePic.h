#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/interaction/Vessel.h"

// The dungeon's wall picture with three missing pieces. With all three in place it plays once and
// the dark room beside it opens: the door rises and the darkness slides away.
class DG_PuzzlePic : public eng::MonoBehaviour {
public:
    static constexpr float kDoorOpenWorldY = 6;
    static constexpr float kDarknessGoneLocalX = -46;
    static constexpr float kOpenSeconds = 3;
    static constexpr float kDarknessDelay = 0.5f;
    static constexpr float kPlayDelay = 1;

    eng::Ref<eng::GameObject> insideObj;
    eng::Ref<Vessel> cantInVessel;
    eng::Ref<eng::Transform> darkroomLTf;
    eng::Ref<eng::Transform> darkroomDoor;
    eng::Ref<eng::Armature> picUAC;

    void Start() override;
    void DecideUnlockPuzzle();
    void OpenDoor();

    static bool AllPiecesPlaced();
    static void Reflect(eng::FieldTable<DG_PuzzlePic>& t);

private:
    void ShowCompletePicture();
};
