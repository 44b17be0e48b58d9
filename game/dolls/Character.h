#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/dolls/CharacterFace.h"
#include "game/dolls/ClothesFigure.h"
#include "game/dolls/clothesType.h"
#include "game/dolls/TrayDoll.h"

class CharacterPoint;
class CharaHandVessel;
class SetClothes;

// The doll: carried with swinging limbs, seated, fed, dressed; its face is an armature under
// "Head" whose animations are named after CharacterFace members.
class Character : public TrayDoll {
public:
    // Local z angles of the four limbs for one drag frame's movement.
    struct LimbAngles {
        float lArm, rArm, lLeg, rLeg;
    };
    static LimbAngles LimbSwing(float dx, float dy);

    eng::Ref<SetClothes> setClothes;
    eng::Ref<CharaHandVessel> lArm_Hand, rArm_Hand;
    eng::Ref<eng::Transform> LLeg_Tf, RLeg_Tf;
    eng::Tween lArm_Tween, rArm_Tween, LLeg_Tween, RLeg_Tween;
    eng::Ref<eng::Armature> face_UAC;
    // "Sit_Banshi", shown only on the tray.
    eng::Ref<eng::GameObject> banshiChair;

    // Plays the face and returns its animation's length; 0 (and nothing shown) while faces are locked.
    float ChangeFace(CharacterFace face) override;
    CharacterFace GetNowFace() const;
    void ResetArmRotate();
    ::clothesType OutfitType() const;

    // IChara
    void SitDown() override;
    void ResetLimbsRotate() override;

    void Awake() override;

    static void Reflect(eng::FieldTable<Character>& t);

protected:
    void SetUpFigure() override;
    float FaceLength(CharacterFace face) const override;
    void OnTrayTouched() override;
    void OnCarried(const eng::Vector2& delta) override { SwingLimbs(delta); }
    void OnEnterMiniPlay() override { isInMiniPlay = true; }
    void ShowOnTray(bool on) override;
    void KeepPose(CharacterPoint& record) override;
    void RestorePose(const CharacterPoint& point) override;

private:
    void FindParts();
    void BindOutfit();
    void SwingLimbs(const eng::Vector2& delta);
    void RotateLimb(eng::Tween& handle, eng::Transform* limb, float angle, float duration);

    eng::Ref<eng::Transform> lArm_Tf_, rArm_Tf_;
    ClothesFigure figure_;
};
