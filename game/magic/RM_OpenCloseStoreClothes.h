#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/dolls/CharaTouVessel.h"
#include "game/dolls/WardrobeClothes_CharacterLike.h"
#include "game/interaction/MyCollButton.h"

// The clothes store of the ruins: a tap opens the door, then the rack slides out carrying a
// mannequin to dress; another tap slides the rack back and shuts the door. The mannequin can be
// dressed only while the rack is fully out, and keeps what it wears while the store is shut.
class RM_OpenCloseStoreClothes : public MyCollButton {
public:
    static constexpr const char* kOpen = "kai";
    static constexpr const char* kFitRoutine = "FitModel";
    static constexpr int kDoorFrontOrder = 6;

    eng::Ref<eng::Armature> UAC_jia;
    eng::Ref<eng::Armature> UAC_door;
    eng::Ref<eng::Transform> yijiaTf;
    eng::Ref<CharaTouVessel> touVessel;
    eng::Ref<WardrobeClothes_CharacterLike> wardrobeClothes;
    bool isFin = true;
    bool isOpen = false;

    void Start() override;
    void OnEnable() override;
    void OpenCloseClothes();
    eng::Routine FitModel();

    static void Reflect(eng::FieldTable<RM_OpenCloseStoreClothes>& t);

private:
    void DoorDone();
    void RackDone();
    void SetModelUsable(bool usable);
    void StartFit();
    void StopFit();
    void SetDoorOrder(int order);
    void FitOnce();

    // Looked up when the following starts, not every frame.
    const eng::Bone* standBone_ = nullptr;
    const eng::Bone* rackBone_ = nullptr;
};
