/*
 * Runs a pinball round as a cycle: Launch switches the ball's physics on, ReStart switches it off
 * and shrinks the ball, and PutBallBack returns it to its place, grows it and may drop a prize.
 * The ball's scale doubles as the state of the cycle, since Launch accepts only a full-size ball.
 * The flippers run apart from this, each with its own tween and a Bianjie that is enabled while it
 * swings up, is held and swings down.
 */
#include "game/rooms/DanzhuManager.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/Toys.h"
#include "game/rooms/Bianjie.h"

namespace {

constexpr float kSquashScaleY = 0.6f;
constexpr float kSquashLeg = 0.5f;
constexpr float kBallShrink = 1;
constexpr float kBallGrow = 1;
constexpr float kPrizeDrop = 1;

// Null if either the path or the component is missing, so callers must test the result.
template <class T>
T* ChildComponent(eng::Transform* root, const char* path) {
    eng::Transform* t = FindHelper::FindChild(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void DanzhuManager::Start() {
    qiu.Reset(ChildComponent<eng::Rigidbody2D>(transform(), "tanqiu/qiu"));
    // The start place is the ball's world position before the first launch; PutBallBack returns it
    // here.
    if (qiu) qiu_trans = qiu->transform()->position();
    toys.Reset(FindHelper::FindChild(transform(), "allanimal"));
    start.Reset(ChildComponent<MyCollButton>(transform(), "tanqiu/start"));
    left.Reset(ChildComponent<TouchItem>(transform(), "left"));
    right.Reset(ChildComponent<TouchItem>(transform(), "right"));
    // Only the ball and the start button are required; a missing flipper button is skipped below.
    if (!qiu || !start) {
        eng::Debug::LogError("DanzhuManager on " + gameObject()->name() + ": no ball or start button under tanqiu");
        return;
    }
    start->OnPressClick.Add(this, [this] { Launch(); });
    // The flippers mirror each other: zuo is raised to 38.42 degrees, you to -38.42.
    flippers_[0] = {zuo, kFlipperAngle, {}};
    flippers_[1] = {you, -kFlipperAngle, {}};
    for (int side = 0; side < 2; ++side) {
        TouchItem* button = side == 0 ? left.get() : right.get();
        if (!button) continue;
        // side is captured by value, as the loop variable is gone by the time the button is
        // touched.
        button->MyOnTouchDown.Add(this, [this, side] { Raise(flippers_[side]); });
        button->MyOnTouchUp.Add(this, [this, side] { Lower(flippers_[side]); });
    }
}

void DanzhuManager::Launch() {
    MyFlurry::LogEvent("弹球机玩的次数");
    // A ball shrinking away or growing back is restarting: it waits for its place first.
    if (!BallAtFullSize()) return;
    AudioManager::Instance()->PlaySound(SoundType::succeed);
    qiu->set_simulated(true);
    eng::Transform* button = start->transform();
    squash_.Kill();
    squash_ = eng::DOScaleY(button, kSquashScaleY, kSquashLeg).OnComplete([button] {
        eng::DOScaleY(button, 1, kSquashLeg);
    });
}

bool DanzhuManager::BallAtFullSize() const {
    const eng::Vector3 d = qiu->transform()->localScale() - eng::Vector3(1, 1, 1);
    // Compares the squared distance from scale 1, so the tolerance is about 0.00001. A ball at
    // 0.99 on each axis gives 0.0003 and is refused.
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void DanzhuManager::ReStart() {
    if (!qiu) return;
    eng::Debug::Log("restart");
    // Physics goes off first, so the ball doesn't fall on while it shrinks. Shrinking and growing
    // take 1 s each.
    qiu->set_simulated(false);
    eng::DOScale(qiu->transform(), 0.0f, kBallShrink).OnComplete([self = eng::Ref<DanzhuManager>(this)] {
        if (self) self->PutBallBack();
    });
}

void DanzhuManager::PutBallBack() {
    eng::Transform* ball = qiu->transform();
    ball->set_position(qiu_trans);
    // A waiting ball rests: the next launch starts from its place, not with the drain's fall.
    qiu->set_velocity({0, 0});
    eng::DOScale(ball, 1.0f, kBallGrow);
    // With no prizes left the ball still comes back, only without a drop.
    if (toys && toys->childCount() > 0) DropPrize();
}

void DanzhuManager::DropPrize() {
    MyGlobal* global = MyGlobal::Instance();
    if (const eng::GameObject* smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, transform()->position() + offfy, global->ActiveScene_Tf());
    eng::Transform* prize = toys->GetChild(eng::Random::Range(0, toys->childCount()));
    // The toy can be touched and moved only once its fall of 1 s has ended; until then it stays
    // part of the machine.
    eng::DOLocalMoveY(prize, kPrizeDropY, kPrizeDrop).OnComplete([toy = eng::Ref<Toys>(prize->gameObject()->GetComponent<Toys>())] {
        if (!toy) return;
        toy->canTouch = true;
        toy->canMove = true;
    });
}

void DanzhuManager::Raise(Flipper& f) {
    if (!f.body) return;
    // Stops a downswing still under way, so that two tweens don't turn the same body.
    f.swing.Kill();
    SetFaceEnabled(f, true);
    f.swing = eng::DOLocalRotate(f.body.get(), {0, 0, f.raisedAngle}, kFlipperSeconds);
}

void DanzhuManager::Lower(Flipper& f) {
    if (!f.body) return;
    f.swing.Kill();
    // The face goes on kicking while the flipper swings back down.
    f.swing = eng::DOLocalRotate(f.body.get(), {0, 0, 0}, kFlipperSeconds).OnComplete([self = eng::Ref<DanzhuManager>(this), &f] {
        if (self) SetFaceEnabled(f, false);
    });
}

void DanzhuManager::SetFaceEnabled(const Flipper& f, bool on) {
    // The argument true includes inactive children in the search.
    if (auto* face = f.body->gameObject()->GetComponentInChildren<Bianjie>(true)) face->set_enabled(on);
}

void DanzhuManager::Reflect(eng::FieldTable<DanzhuManager>& t) {
    t.Field("zuo", &DanzhuManager::zuo).Field("you", &DanzhuManager::you).Field("offfy", &DanzhuManager::offfy);
}
