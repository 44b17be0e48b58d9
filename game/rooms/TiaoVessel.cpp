/*
 * A doll added to the board starts the armature's bounce and a Dive coroutine, which locks the
 * doll and, after a run-up, moves it with overlapping tweens. One tween carries it forward while
 * two others, end to end, lift it and drop it. The end of the drop calls Splash, which resets the
 * limbs and passes the doll out of the vessel; a last turn upright unlocks it.
 */
#include "game/rooms/TiaoVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/Character.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/MyFlurry.h"

namespace {
constexpr float kRunUp = 0.5f;
constexpr float kArmSeconds = 0.5f;
constexpr float kTurnSeconds = 0.5f;
// Lasts as long as both vertical legs together, 2 x 0.75 s, so the doll moves forward through the
// rise and the fall.
constexpr float kForwardSeconds = 1.5f;
constexpr float kLegSeconds = 0.75f;
constexpr float kUprightSeconds = 1;
constexpr float kArmAngle = 75;

void SwingArms(Character* doll, float angle) {
    // The two arms get opposite signs so that they swing as mirror images.
    if (doll->lArm_Hand) eng::DOLocalRotate(doll->lArm_Hand->transform(), {0, 0, -angle}, kArmSeconds);
    if (doll->rArm_Hand) eng::DOLocalRotate(doll->rArm_Hand->transform(), {0, 0, angle}, kArmSeconds);
}

void Lock(Character* doll, bool locked) {
    doll->canTouch = !locked;
    doll->canMove = !locked;
}
}  // namespace

void TiaoVessel::Start() {
    Vessel::Start();
    if (!armatureComponent) armatureComponent.Reset(GetComponentInChildren<eng::Armature>());
    onChildAdded.Add(this, [this](Goods* item) {
        Character* doll = item ? item->GetComponent<Character>() : nullptr;
        if (!doll) return;
        if (armatureComponent) armatureComponent->Play("dj", 1);
        // The arc is measured from the first child's local position, or from the origin when there
        // is no child.
        const eng::Vector3 p0 = transform()->childCount() > 0 ? transform()->GetChild(0)->localPosition() : eng::Vector3(0);
        CoroutineUtils::StartCoroutine_z(Dive(this, doll, p0));
    });
}

// Static, with its handles passed by value: the coroutine keeps its own copies and uses no this
// pointer after a wait.
eng::Routine TiaoVessel::Dive(eng::Ref<TiaoVessel> board, eng::Ref<Character> doll, eng::Vector3 p0) {
    MyFlurry::LogEvent("泳池玩跳台的次数");
    Lock(doll.get(), true);
    co_await eng::WaitForSeconds(kRunUp);
    // The doll can be destroyed during a wait, so its handle is tested again after each one.
    if (!doll) co_return;
    AudioManager::Instance()->PlaySound(SoundType::tiaoshui);
    eng::Transform* t = doll->transform();
    SwingArms(doll.get(), kArmAngle);
    eng::DORotate(t, {0, 0, -90}, kTurnSeconds);
    eng::DOLocalMoveX(t, p0.x + 2, kForwardSeconds);
    // With p0 at (0, 0) the doll peaks at y 1.6 after 0.75 s and ends at (2, -1) after 1.5 s.
    eng::DOLocalMoveY(t, p0.y + 1.6f, kLegSeconds);
    co_await eng::WaitForSeconds(kLegSeconds);
    if (!doll) co_return;
    AudioManager::Instance()->PlaySound(SoundType::inwater);
    eng::DOLocalMoveY(t, p0.y - 1, kLegSeconds).OnComplete([board, doll] {
        if (board && doll) board->Splash(doll.get());
    });
    co_await eng::WaitForSeconds(kLegSeconds);
    if (!doll) co_return;
    eng::DORotate(doll->transform(), {0, 0, 0}, kUprightSeconds).OnComplete([doll] {
        // The lock is lifted here without asking for the board, so a doll whose board is gone
        // still becomes touchable.
        if (doll) Lock(doll.get(), false);
    });
}

void TiaoVessel::Splash(Character* doll) {
    doll->ResetLimbsRotate();
    SwingArms(doll, 0);
    GetOutVessel(doll);
    OutGoodsMove(doll);
}

void TiaoVessel::Reflect(eng::FieldTable<TiaoVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("armatureComponent", &TiaoVessel::armatureComponent);
}
