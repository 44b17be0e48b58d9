/*
 * Runs the opening in stages, or sets its end state straight away when the saved tool states show
 * the pieces used. In play, a slot calls DecideUnlockPuzzle after its piece lands; once none is
 * missing, the slots give way to the armature, held at progress 0, and its animation starts after
 * a delay. The armature's completion event, subscribed in Start, then leads to OpenDoor.
 */
#include "game/magic/DG_PuzzlePic.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/kit/LToolStates.h"
#include "game/magic/DG_PuzzleVessel.h"

namespace {
constexpr const char* kPlay = "dj";

void Hide(eng::Component* c) {
    if (c) c->gameObject()->SetActive(false);
}
}  // namespace

void DG_PuzzlePic::Reflect(eng::FieldTable<DG_PuzzlePic>& t) {
    t.Field("insideObj", &DG_PuzzlePic::insideObj)
        .Field("cantInVessel", &DG_PuzzlePic::cantInVessel)
        .Field("darkroomLTf", &DG_PuzzlePic::darkroomLTf)
        .Field("darkroomDoor", &DG_PuzzlePic::darkroomDoor)
        .Field("picUAC", &DG_PuzzlePic::picUAC);
}

bool DG_PuzzlePic::AllPiecesPlaced() {
    for (LToolsEnum piece : {LToolsEnum::JigsawPuzzle_LD, LToolsEnum::JigsawPuzzle_LU, LToolsEnum::JigsawPuzzle_RD})
        if (LToolStates::Get(piece) != LToolStatesEnum::WasUsed) return false;
    return true;
}

void DG_PuzzlePic::Start() {
    if (picUAC)
        picUAC->AddEventListener(
            eng::AnimationEvent::kComplete,
            [this](const eng::AnimationEvent& e) {
                if (e.animationName == kPlay) OpenDoor();
            },
            this);
    if (!AllPiecesPlaced()) return;
    // With the pieces already used, the room is put in its opened state without playing the
    // picture, which stays at progress 0.
    ShowCompletePicture();
    if (insideObj) insideObj->SetActive(true);
    Hide(darkroomLTf.get());
    Hide(darkroomDoor.get());
    Hide(cantInVessel.get());
}

void DG_PuzzlePic::ShowCompletePicture() {
    for (DG_PuzzleVessel* slot : gameObject()->GetComponentsInChildren<DG_PuzzleVessel>()) Hide(slot);
    if (!picUAC) return;
    picUAC->gameObject()->SetActive(true);
    picUAC->GotoAndStopByProgress(kPlay, 0);
}

void DG_PuzzlePic::DecideUnlockPuzzle() {
    if (!AllPiecesPlaced()) return;
    ShowCompletePicture();
    eng::Ref<eng::Armature> picture = picUAC;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [picture] {
            if (picture) picture->Play(kPlay, 1);
        },
        kPlayDelay));
}

void DG_PuzzlePic::OpenDoor() {
    if (cantInVessel) cantInVessel->SetVesselCanUse(false);
    if (insideObj) insideObj->SetActive(true);
    if (darkroomDoor) eng::DOMoveY(darkroomDoor.get(), kDoorOpenWorldY, kOpenSeconds).SetEase(eng::Ease::Linear);
    if (!darkroomLTf) return;
    eng::Ref<eng::Transform> door = darkroomDoor;
    eng::Ref<eng::Transform> darkness = darkroomLTf;
    // The darkness moves from 0.5 s to 3.5 s and so outlasts the door, which rises from 0 to 3 s;
    // that is why its completion can hide both.
    eng::DOLocalMoveX(darkroomLTf.get(), kDarknessGoneLocalX, kOpenSeconds)
        .SetEase(eng::Ease::Linear)
        .SetDelay(kDarknessDelay)
        .OnComplete([door, darkness] {
            Hide(door.get());
            Hide(darkness.get());
        });
}
