#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "game/dolls/CharacterFace.h"
#include "game/dolls/IChara.h"
#include "game/dolls/ICharaVesselPar.h"
#include "game/dolls/IHaveMultVessel.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/CallBack.h"
#include "game/interaction/Goods.h"
#include "game/shell/SceneNameType.h"

class BanShi;
class CharacterPoint;
class CharaVessel;
class FitScroll;

// A doll drawn as one skeletal figure: it travels, sits and holds like the others, but has no
// limbs to swing, no faces and no outfit. Its armature plays whatever the data sets; nothing here
// drives it, so seats and beds leave its pose alone.
class Character_DB : public Goods, public IHaveMultVessel, public ICharaVesselPar, public IChara {
public:
    eng::Vector2 last_V3{0, 0};
    eng::Ref<eng::BoxCollider> ban_Coll;
    std::vector<eng::Ref<CharaVessel>> charaVessels;
    eng::RoutineHandle changeFace_Coro;
    // Set by a door receptor as the doll walks through it.
    bool isThroughDoor = false;
    AudioSourceItemHandle nameSourceItem;
    bool canChangeFace = true;
    bool isInMiniPlay = false;

    Character_DB();

    // No face to show: 0 s.
    float ChangeFace(CharacterFace) { return 0; }
    CharacterFace GetNowFace() const { return CharacterFace::moren; }
    // Only the timer of a face: endOfChange after duration (a negative one: 2 to 4 s); a later
    // request cancels it; while faces are locked nothing happens.
    void ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange);
    // The same with a face of no length: endOfChange on the next frame.
    void ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange);
    void SetFaceCanChanged(bool canChange) { canChangeFace = canChange; }
    void SetBodyVesselCanUse(bool canUse);
    // Every touchable item below the doll, the doll excepted.
    void SetChildCanDrag(bool canDrag);
    // Drawn small while carried over a mini-play area.
    void DecInMiniPlay();

    // IChara: the figure keeps its own pose.
    void SitDown() override {}
    void ResetLimbsRotate() override {}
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

    static void Reflect(eng::FieldTable<Character_DB>& t);

private:
    void CollectVessels();
    void OnArrival(SceneNameType scene);
    void ArriveThroughDoor(SceneNameType scene);
    void VoidRecords(SceneNameType scene);
    void LeaveTrayRow();
    void ReadyInScene();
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
    void PlayVoice();

    CharaVesselDic childCharaVesselDic_;
    eng::Tween releaseScaleTween_;
};
