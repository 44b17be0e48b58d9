#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/AudioSourceItem.h"
#include "game/dolls/CharacterFace.h"
#include "game/dolls/ClothesFigure.h"
#include "game/dolls/clothesType.h"
#include "game/dolls/IChara.h"
#include "game/dolls/ICharaVesselPar.h"
#include "game/dolls/IHaveMultVessel.h"
#include "game/framework/CallBack.h"
#include "game/interaction/Goods.h"
#include "game/shell/SceneNameType.h"

class BanShi;
class CharacterPoint;
class CharaHandVessel;
class CharaVessel;
class SetClothes;

// The doll: carried with swinging limbs, seated, fed, dressed; its face is an armature under
// "Head" whose animations are named after CharacterFace members.
class Character : public Goods, public IHaveMultVessel, public ICharaVesselPar, public IChara {
public:
    // Local z angles of the four limbs for one drag frame's movement.
    struct LimbAngles {
        float lArm, rArm, lLeg, rLeg;
    };
    static LimbAngles LimbSwing(float dx, float dy);

    eng::Ref<SetClothes> setClothes;
    eng::Vector2 last_V3{0, 0};
    eng::Ref<CharaHandVessel> lArm_Hand, rArm_Hand;
    eng::Ref<eng::Transform> LLeg_Tf, RLeg_Tf;
    eng::Tween lArm_Tween, rArm_Tween, LLeg_Tween, RLeg_Tween;
    std::vector<eng::Ref<CharaVessel>> charaVessels;
    eng::RoutineHandle changeFace_Coro;
    eng::Ref<eng::Armature> face_UAC;
    // Set by a door receptor as the doll walks through it.
    bool isThroughDoor = false;
    bool canChangeFace = true;
    bool isInMiniPlay = false;
    // "Sit_Banshi", shown only on the tray.
    eng::Ref<eng::GameObject> banshiChair;
    eng::Ref<eng::BoxCollider> ban_Coll;
    AudioSourceItemHandle nameSourceItem;

    Character();

    // Plays the face and returns its animation's length; 0 (and nothing shown) while faces are locked.
    float ChangeFace(CharacterFace face);
    // Shows the face, then calls endOfChange after duration (a negative one: 2 to 4 s). A later face
    // request cancels the call; while faces are locked nothing happens and it is never called.
    void ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange);
    // The same for the face animation's own length.
    void ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange);
    CharacterFace GetNowFace() const;
    void SetFaceCanChanged(bool canChange) { canChangeFace = canChange; }
    void SetBodyVesselCanUse(bool canUse);
    // Every touchable item below the doll, the doll excepted.
    void SetChildCanDrag(bool canDrag);
    void ResetArmRotate();
    ::clothesType OutfitType() const;
    // Drawn small while carried over a mini-play area.
    void DecInMiniPlay();

    // IChara
    void SitDown() override;
    void ResetLimbsRotate() override;
    void PutInScene(const eng::Vector3& targetPosW, Vessel* parentVessel) override;
    void PutInBanShi() override;
    void set_isThroughDoor(bool through) override { isThroughDoor = through; }
    // Leaving a scene: to the tray, with a record of where and how the doll was.
    void PutBackBan();
    // Back in a scene as the record says; the record is used up.
    void PutBackScene(CharacterPoint* point);

    // ICharaVesselPar
    CharaVesselDic& ChildCharaVesselDic() override;
    eng::Transform* This_Tran() override { return transform(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTouchDrag() override;
    void MouseDown() override;
    void MouseUp() override;
    void DropInGroundLine(const eng::Vector2& p) override;

    static void Reflect(eng::FieldTable<Character>& t);

private:
    void OnArrival(SceneNameType scene);
    void ArriveThroughDoor(SceneNameType scene);
    void VoidRecords(SceneNameType scene);
    void LeaveTrayRow();
    void ReadyInScene();
    void FindParts();
    void CollectVessels();
    void BindOutfit();
    void SwingLimbs(const eng::Vector2& delta);
    void RotateLimb(eng::Tween& handle, eng::Transform* limb, float angle, float duration);
    void OnEnterVessel(Vessel* vessel);
    void OnLeaveVessel(Vessel* vessel);
    void SetMiniPlayPartsOn(bool on);
    bool OnTray() const;
    void PullOut();
    void PlaceInRow(eng::Transform* row, const BanShi* tray);
    bool OverTray();
    void ShowOnTray(bool on);
    // The tray's scroll view "RenWu", or nullptr.
    eng::ScrollRect* TrayScroll();
    void CancelTimedFace();

    eng::Ref<eng::Transform> lArm_Tf_, rArm_Tf_;
    ClothesFigure figure_;
    CharaVesselDic childCharaVesselDic_;
    eng::Tween releaseScaleTween_;
};
