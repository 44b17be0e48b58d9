/*
 * Runs a door and a rack as one sequence in which each animation's completion event starts the
 * next step. Opening plays the door, then DoorDone plays the rack; closing runs the rack backward,
 * then RackDone runs the door backward. OpenCloseClothes flips isOpen at the start, and both
 * handlers read it to know which way the sequence is going. isFin is false for the whole run and
 * blocks further clicks, while the FitModel routine keeps the mannequin on the moving rack frame
 * by frame.
 */
#include "game/magic/RM_OpenCloseStoreClothes.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/time/Waits.h"
#include "game/interaction/Goods.h"
#include "game/kit/PlayBackwardFromProgress.h"

void RM_OpenCloseStoreClothes::Reflect(eng::FieldTable<RM_OpenCloseStoreClothes>& t) {
    t.Inherit<MyCollButton>();
    t.Field("UAC_jia", &RM_OpenCloseStoreClothes::UAC_jia)
        .Field("UAC_door", &RM_OpenCloseStoreClothes::UAC_door)
        .Field("yijiaTf", &RM_OpenCloseStoreClothes::yijiaTf);
}

void RM_OpenCloseStoreClothes::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] {
        if (isFin) OpenCloseClothes();
    });
    // Wraps a handler so that it answers only to the kOpen animation; completions of other
    // animations on the same armature are passed over.
    auto onKai = [](auto handler) {
        return [handler](const eng::AnimationEvent& e) {
            if (e.animationName == kOpen) handler();
        };
    };
    if (UAC_door) {
        UAC_door->AddEventListener(eng::AnimationEvent::kComplete, onKai([this] { DoorDone(); }), this);
        // Holds the first frame of the opening animation, which serves as the shut pose.
        UAC_door->GotoAndStopByProgress(kOpen, 0);
    }
    if (UAC_jia) {
        UAC_jia->AddEventListener(eng::AnimationEvent::kComplete, onKai([this] { RackDone(); }), this);
        UAC_jia->GotoAndStopByProgress(kOpen, 0);
    }
    SetDoorOrder(kDoorFrontOrder);
    if (yijiaTf) {
        // The head vessel and the clothes are looked up once here, before the mannequin is hidden.
        // Either may be missing, and later uses test for that.
        if (eng::Transform* head = yijiaTf->Find("Head")) touVessel.Reset(head->gameObject()->GetComponent<CharaTouVessel>());
        wardrobeClothes.Reset(yijiaTf->gameObject()->GetComponentInChildren<WardrobeClothes_CharacterLike>(true));
    }
    SetModelUsable(false);
    if (yijiaTf) yijiaTf->gameObject()->SetActive(false);
}

// A store left while it moved picks the mannequin's following up again on return.
void RM_OpenCloseStoreClothes::OnEnable() {
    if (!isFin) StartFit();
}

void RM_OpenCloseStoreClothes::SetDoorOrder(int order) {
    if (!UAC_door) return;
    if (auto* group = UAC_door->GetComponent<eng::SortingGroup>()) group->sortingOrder = order;
}

void RM_OpenCloseStoreClothes::SetModelUsable(bool usable) {
    if (touVessel) {
        touVessel->SetVesselCanUse(usable);
        // The item being worn is locked together with the vessel, or it could still be dragged off
        // while the rack moves.
        if (Goods* worn = touVessel->GetComponentInChildren<Goods>()) worn->SetCanDrag(usable);
    }
    if (wardrobeClothes) wardrobeClothes->SetCanDrag(usable);
}

void RM_OpenCloseStoreClothes::OpenCloseClothes() {
    isFin = false;
    isOpen = !isOpen;
    StartFit();
    if (isOpen) {
        if (yijiaTf) yijiaTf->gameObject()->SetActive(true);
        // Locked again now that it is awake: its dressing switch exists only from its first showing.
        SetModelUsable(false);
        if (UAC_door) UAC_door->Play(kOpen, 1);
        // The door is drawn in front while it swings; DoorDone drops it to 0 before the rack comes
        // out.
        SetDoorOrder(kDoorFrontOrder);
        return;
    }
    SetModelUsable(false);
    SetDoorOrder(0);
    if (UAC_jia) PlayBackwardFromProgress(*UAC_jia, kOpen, 1, 1);
}

void RM_OpenCloseStoreClothes::DoorDone() {
    if (isOpen) {
        if (UAC_jia) UAC_jia->Play(kOpen, 1);
        SetDoorOrder(0);
        return;
    }
    // End of closing: the store takes clicks again, and the mannequin is hidden only now that the
    // door is shut.
    isFin = true;
    StopFit();
    if (yijiaTf) yijiaTf->gameObject()->SetActive(false);
}

void RM_OpenCloseStoreClothes::RackDone() {
    if (isOpen) {
        // End of opening: following stops and the mannequin can be dressed.
        isFin = true;
        StopFit();
        SetModelUsable(true);
        return;
    }
    if (UAC_door) PlayBackwardFromProgress(*UAC_door, kOpen, 1, 1);
    SetDoorOrder(kDoorFrontOrder);
}

void RM_OpenCloseStoreClothes::StartFit() {
    // Ends a routine that may still be running, so a restart from OnEnable does not leave two of
    // them.
    StopFit();
    standBone_ = UAC_jia ? UAC_jia->GetBone("yi1") : nullptr;
    rackBone_ = UAC_jia ? UAC_jia->GetBone("yijia1") : nullptr;
    StartCoroutine(kFitRoutine, FitModel());
}

void RM_OpenCloseStoreClothes::StopFit() {
    // One last fit puts the mannequin on the rack's final pose, which the routine may not have
    // reached this frame.
    FitOnce();
    StopCoroutine(kFitRoutine);
}

eng::Routine RM_OpenCloseStoreClothes::FitModel() {
    // Has no end of its own; StopFit stops it by the name kFitRoutine.
    while (true) {
        FitOnce();
        co_await eng::NextFrame();
    }
}

// The mannequin stands on the rack's "yi1" bone and leans with its "yijia1" bone.
void RM_OpenCloseStoreClothes::FitOnce() {
    if (!UAC_jia || !yijiaTf || !standBone_ || !rackBone_) return;
    const eng::Bone* stand = standBone_;
    const eng::Bone* rack = rackBone_;
    eng::Transform* armature = UAC_jia->transform();
    const eng::Vector3 local{stand->x(), stand->y(), 0};
    // Bone coordinates are relative to the armature, so they are turned into a world position, and
    // z is then taken from the armature itself.
    eng::Vector3 p = armature->TransformPoint(local);
    p.z = armature->position().z;
    yijiaTf->set_position(p);
    // Bone angles are in degrees; the rack's upright is 90.
    const float angle = rack->rotation();
    // A rack bone at 100 degrees leans the mannequin by 100 - 90 = 10; on a flipped armature the
    // sign turns and it leans by -10.
    yijiaTf->set_eulerAngles({0, 0, UAC_jia->flipX() ? 90 - angle : angle - 90});
}
