#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "game/dolls/CharacterFace.h"
#include "game/interaction/IChara.h"
#include "game/interaction/ICharaVesselPar.h"
#include "game/dolls/IHaveMultVessel.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/CallBack.h"
#include "game/interaction/Goods.h"
#include "game/framework/SceneNameType.h"

class BanShi;
class CharacterPoint;
class CharaVessel;

// What every full-size doll does whatever it is drawn with: waiting in the tray row, being pulled
// out and carried, shrinking over mini-play areas, travelling between scenes with a record of its
// place, and holding items in its body-part receptors. The hooks are the steps that only a doll
// with a face, limbs or an outfit has; by default they do nothing.
class TrayDoll : public Goods, public IHaveMultVessel, public ICharaVesselPar, public IChara {
public:
    eng::Vector2 last_V3{0, 0};
    eng::Ref<eng::BoxCollider> ban_Coll;
    std::vector<eng::Ref<CharaVessel>> charaVessels;
    eng::RoutineHandle changeFace_Coro;
    // Set by a door receptor as the doll walks through it.
    bool isThroughDoor = false;
    bool canChangeFace = true;
    bool isInMiniPlay = false;
    AudioSourceItemHandle nameSourceItem;

    TrayDoll();

    // Plays the face and returns its animation's length; a doll with no face shows nothing: 0 s.
    virtual float ChangeFace(CharacterFace) { return 0; }
    // Shows the face, then calls endOfChange after duration (a negative one: 2 to 4 s). A later face
    // request cancels the call; while faces are locked nothing happens and it is never called.
    void ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange);
    // The same for the face animation's own length (none: endOfChange on the next frame).
    void ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange);
    void SetFaceCanChanged(bool canChange) { canChangeFace = canChange; }
    void SetBodyVesselCanUse(bool canUse);
    // Every touchable item below the doll, the doll excepted.
    void SetChildCanDrag(bool canDrag);
    // Drawn small while carried over a mini-play area.
    void DecInMiniPlay();

    // IChara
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

    static void Reflect(eng::FieldTable<TrayDoll>& t);

protected:
    // Finds the parts the doll is drawn with, before its receptors are collected (finding a hand
    // may add its receptor).
    virtual void SetUpFigure() {}
    virtual float FaceLength(CharacterFace) const { return 0; }
    virtual void OnTrayTouched() {}
    // One drag frame's movement of the carried doll.
    virtual void OnCarried(const eng::Vector2&) {}
    virtual void OnEnterMiniPlay() {}
    virtual void ShowOnTray(bool on);
    // The pose beyond the body's place and turn, kept in the record as the doll leaves a scene...
    virtual void KeepPose(CharacterPoint&) {}
    // ...and taken back from it on the doll's return.
    virtual void RestorePose(const CharacterPoint&) {}

    void CancelTimedFace();
    bool OnTray() const;

private:
    void CollectVessels();
    void OnArrival(SceneNameType scene);
    void ArriveThroughDoor(SceneNameType scene);
    void VoidRecords(SceneNameType scene);
    void LeaveTrayRow();
    void ReadyInScene();
    void OnEnterVessel(Vessel* vessel);
    void OnLeaveVessel(Vessel* vessel);
    void OnItemGiven(Goods* item);
    void SetMiniPlayPartsOn(bool on);
    void PullOut();
    void PlaceInRow(eng::Transform* row, const BanShi* tray);
    bool OverTray();
    // The tray's scroll view "RenWu", or nullptr.
    eng::ScrollRect* TrayScroll();
    // The clip named after the doll; a doll with no clip of its name comes out silently.
    void PlayVoice();

    CharaVesselDic childCharaVesselDic_;
    eng::Tween releaseScaleTween_;
};
