/*
 * Drives a doll's body: its outfit, face, limb turns, and the pose it takes along when it travels.
 * SetUpFigure finds the parts and then ties SetClothes to the figure; the other methods work on
 * those cached refs and mostly pass over missing parts. Each limb has one tween handle, so a new
 * turn replaces the old one. KeepPose and RestorePose carry face and limb rotations through a
 * CharacterPoint.
 */
#include "game/dolls/Character.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/CharacterPoint.h"
#include "game/dolls/SetClothes.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"
#include "game/framework/MyFlurry.h"

namespace {

constexpr float kLimbSwingTime = 0.2f;
constexpr float kLimbResetTime = 0.5f;
constexpr float kSitLegAngle = 20;

// Killing the old tween first keeps two turns from driving one limb at once.
void KillAndStart(eng::Tween& handle, eng::Tween next) {
    handle.Kill();
    handle = std::move(next);
}

}  // namespace

// Sideways motion turns both limbs of a pair the same way, vertical motion turns them opposite
// ways. A delta of (0.1, 0.1) gives 10 and -30 for the arms, 5 and -21 for the legs. A large delta
// such as (1, 0) is cut to -90 and -45 for the arms.
Character::LimbAngles Character::LimbSwing(float dx, float dy) {
    return {std::clamp(-100 * dx + 200 * dy, -90.0f, 45.0f), std::clamp(-100 * dx - 200 * dy, -45.0f, 90.0f),
            std::clamp(-80 * dx + 130 * dy, -80.0f, 80.0f), std::clamp(-80 * dx - 130 * dy, -80.0f, 80.0f)};
}

void Character::Awake() {
    TrayDoll::Awake();
    // BindOutfit reads this ref, so it must be set before SetUpFigure runs; otherwise the doll
    // gets no clothing hooks.
    setClothes.Reset(GetComponent<SetClothes>());
}

void Character::SetUpFigure() {
    FindParts();
    BindOutfit();
}

void Character::FindParts() {
    eng::Transform* self = transform();
    // The arm transform and its hand component are kept apart, so an arm without a CharaHandVessel
    // still swings and simply never counts as holding.
    lArm_Tf_.Reset(FindHelper::FindChild(self, "LArm"));
    rArm_Tf_.Reset(FindHelper::FindChild(self, "RArm"));
    lArm_Hand.Reset(FindHelper::FindChild<CharaHandVessel>(self, "LArm"));
    rArm_Hand.Reset(FindHelper::FindChild<CharaHandVessel>(self, "RArm"));
    LLeg_Tf.Reset(FindHelper::FindChild(self, "LLeg"));
    RLeg_Tf.Reset(FindHelper::FindChild(self, "RLeg"));
    if (eng::Transform* seat = FindHelper::FindChild(self, "Sit_Banshi")) banshiChair.Reset(seat->gameObject());
    if (eng::Transform* head = self->Find("Head"))
        face_UAC.Reset(head->gameObject()->GetComponentInChildren<eng::Armature>());
}

// The doll starts in the outfit its body sprite is named after ("<outfit>_...").
void Character::BindOutfit() {
    figure_.Bind(transform());
    if (!setClothes) {
        eng::Debug::LogWarning("doll " + gameObject()->name() + " has no SetClothes; it cannot be dressed");
        return;
    }
    setClothes->forHitPoint.Reset(transform()->Find("Body/HitBodyPoint"));
    if (eng::SpriteRenderer* body = figure_.Part(BodyEnum::CBody); body && body->sprite()) {
        std::string sprite = body->sprite()->name();
        sprite.erase(0, sprite.rfind('/') + 1);  // a loose image is named by its path
        // "art/rain_body" becomes "rain_body" and then "rain". A name without a slash is left
        // whole by the erase, and one without an underscore is used in full.
        setClothes->clothesName = sprite.substr(0, sprite.find('_'));
    }
    // Both hooks capture this doll by raw pointer, so they must not be called after it is
    // destroyed.
    setClothes->undressClothes = [this] { figure_.Undress(); };
    setClothes->changeClothes = [this](const std::string& name) {
        // A failed change ends here, so the effect shows only when the outfit was really put on.
        if (!figure_.Dress(name, *setClothes)) return;
        if (eng::GameObject* effect = MyGlobal::Instance()->ChangeClothes_Effect())
            GameObjectPool::Instance()->CreateObject(effect->name(), effect, transform()->position(),
                                                    eng::Quaternion(1, 0, 0, 0), transform());
    };
}

clothesType Character::OutfitType() const { return setClothes ? setClothes->clothesType : clothesType::normal; }

// ---- faces

float Character::ChangeFace(CharacterFace face) {
    // A locked face returns before CancelTimedFace, so a timed face already running is left alone.
    // The result is the animation's length, or 0 when nothing was played.
    if (!canChangeFace) return 0;
    CancelTimedFace();
    if (!face_UAC) return 0;
    const std::string name = eng::EnumName(face);
    face_UAC->Play(name);
    return face_UAC->GetAnimationDuration(name);
}

float Character::FaceLength(CharacterFace face) const {
    return face_UAC ? face_UAC->GetAnimationDuration(eng::EnumName(face)) : 0;
}

CharacterFace Character::GetNowFace() const {
    if (!face_UAC) return CharacterFace::moren;
    // The face is not stored apart: it is read back from the last animation played. A name that is
    // no CharacterFace counts as the plain face.
    const std::optional<int64_t> v = eng::TableOf<CharacterFace>().ValueOf(face_UAC->lastAnimationName());
    return v ? static_cast<CharacterFace>(*v) : CharacterFace::moren;
}

// ---- limbs

void Character::RotateLimb(eng::Tween& handle, eng::Transform* limb, float angle, float duration) {
    if (!limb) return;
    KillAndStart(handle, eng::DOLocalRotate(limb, {0, 0, angle}, duration));
}

void Character::SwingLimbs(const eng::Vector2& delta) {
    const LimbAngles a = LimbSwing(delta.x, delta.y);
    // A holding arm keeps its raised angle, as a swing would carry the held item about.
    if (!(lArm_Hand && lArm_Hand->isHold)) RotateLimb(lArm_Tween, lArm_Tf_.get(), a.lArm, kLimbSwingTime);
    if (!(rArm_Hand && rArm_Hand->isHold)) RotateLimb(rArm_Tween, rArm_Tf_.get(), a.rArm, kLimbSwingTime);
    if (OutfitType() == clothesType::dress) return;
    RotateLimb(LLeg_Tween, LLeg_Tf.get(), a.lLeg, kLimbSwingTime);
    RotateLimb(RLeg_Tween, RLeg_Tf.get(), a.rLeg, kLimbSwingTime);
}

void Character::ResetArmRotate() {
    // Both turns are stopped even for a holding arm, which then stays where it is instead of
    // finishing an old swing.
    lArm_Tween.Kill();
    rArm_Tween.Kill();
    if (!(lArm_Hand && lArm_Hand->isHold)) RotateLimb(lArm_Tween, lArm_Tf_.get(), 0, kLimbResetTime);
    if (!(rArm_Hand && rArm_Hand->isHold)) RotateLimb(rArm_Tween, rArm_Tf_.get(), 0, kLimbResetTime);
}

void Character::ResetLimbsRotate() {
    ResetArmRotate();
    // Unlike SwingLimbs and SitDown, this turns the legs in a dress too, so legs bent before the
    // doll changed clothes also come back to 0.
    RotateLimb(LLeg_Tween, LLeg_Tf.get(), 0, kLimbResetTime);
    RotateLimb(RLeg_Tween, RLeg_Tf.get(), 0, kLimbResetTime);
}

void Character::SitDown() {
    if (OutfitType() == clothesType::dress) return;
    // The legs spread evenly, to -20 and 20 degrees, and stay so until another leg turn.
    RotateLimb(LLeg_Tween, LLeg_Tf.get(), -kSitLegAngle, kLimbSwingTime);
    RotateLimb(RLeg_Tween, RLeg_Tf.get(), kSitLegAngle, kLimbSwingTime);
}

// ---- tray and travel

// Taps on the tray are counted per doll.
void Character::OnTrayTouched() { MyFlurry::LogEvent(gameObject()->name() + "点击次数"); }

void Character::ShowOnTray(bool on) {
    if (banshiChair) banshiChair->SetActive(on);
    TrayDoll::ShowOnTray(on);
}

// The face and limb turns go with the record; on the tray the doll is unmasked and looks plain.
void Character::KeepPose(CharacterPoint& record) {
    for (eng::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
        sr->maskInteraction = eng::SpriteMaskInteraction::None;
    // The face must be read before the plain one is played, because GetNowFace reports the last
    // animation and would otherwise record moren.
    record.face = GetNowFace();
    ChangeFace(CharacterFace::moren);
    const auto rotation = [](const eng::Ref<eng::Transform>& limb) {
        // A missing limb is recorded as unturned, so the record holds a valid rotation for all
        // four limbs.
        return limb ? limb->localRotation() : eng::Quaternion(1, 0, 0, 0);
    };
    record.LArm_Rotate = rotation(lArm_Tf_);
    record.RArm_Rotate = rotation(rArm_Tf_);
    record.LLeg_Rotate = rotation(LLeg_Tf);
    record.RLeg_Rotate = rotation(RLeg_Tf);
}

// Make-up is not kept across scenes: that face comes back plain.
void Character::RestorePose(const CharacterPoint& point) {
    ChangeFace(point.face == CharacterFace::huazhuang ? CharacterFace::moren : point.face);
    // Rotations are set at once, without a tween, and a limb this doll lacks is passed over.
    if (lArm_Tf_) lArm_Tf_->set_localRotation(point.LArm_Rotate);
    if (rArm_Tf_) rArm_Tf_->set_localRotation(point.RArm_Rotate);
    if (LLeg_Tf) LLeg_Tf->set_localRotation(point.LLeg_Rotate);
    if (RLeg_Tf) RLeg_Tf->set_localRotation(point.RLeg_Rotate);
}

void Character::Reflect(eng::FieldTable<Character>& t) { t.Inherit<TrayDoll>(); }
