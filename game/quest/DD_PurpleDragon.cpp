/*
 * Runs the dragon on two states. nowAnimState says what it is doing: taps start short shows that
 * end with the armature's complete events, and a coin in coinPlaceVessel starts DoJob, a chain of
 * timed waits for taking the coin, riding and jumping back. isGetTreasure says whether a treasure
 * is out: FishStuff clears it and TreasureTaken sets it. The receptor opens only when both states
 * allow it, so a path that ends a show or a treasure must update its state first and then call
 * SetCoinPlaceVesselCanUse.
 */
#include "game/quest/DD_PurpleDragon.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Goods.h"
#include "game/quest/DD_FishTreasureBox.h"

namespace {
constexpr const char* kIdle = "hd_1";     // nothing out: it asks for a coin
constexpr const char* kBusyIdle = "hd";   // a treasure is out
constexpr const char* kJump = "dj";
constexpr const char* kWoodJump = "tiao";
// The same name as kJump, but played on the wooden dragon; each armature has its own listener, so
// the two endings are not mixed up.
constexpr const char* kWoodFish = "dj";
constexpr const char* kWoodNeck = "bozi";
constexpr const char* kRideBone = "bone3";
constexpr int kWoodFishLayer = 1;

constexpr float kTakeCoinDelay = 0.5f;
constexpr float kCoinMoveSeconds = 0.4f;
constexpr float kJumpOnSeconds = 0.6f;
constexpr float kRideSeconds = 2.2f;
constexpr float kJumpBackSeconds = 0.6f;
constexpr float kCoinLingerSeconds = 4;
constexpr float kFishDelay = 0.5f;

// Up in the first half of the time (gathering speed), down in the second (losing it).
void Hop(eng::Transform* t, float topY, float endY, float seconds, bool world) {
    // With seconds at 0.6 each leg takes 0.3. Only y is moved, so callers run a linear x tween
    // beside it to get an arc.
    const float half = seconds / 2;
    eng::Ref<eng::Transform> ref(t);
    auto up = world ? eng::DOMoveY(t, topY, half) : eng::DOLocalMoveY(t, topY, half);
    up.SetEase(eng::Ease::InQuad).OnComplete([ref, endY, half, world] {
        if (!ref) return;
        (world ? eng::DOMoveY(ref.get(), endY, half) : eng::DOLocalMoveY(ref.get(), endY, half)).SetEase(eng::Ease::OutQuad);
    });
}
}  // namespace

void DD_PurpleDragon::Reflect(eng::FieldTable<DD_PurpleDragon>& t) {
    t.Inherit<MyCollButton>();
    t.Field("coinPlace", &DD_PurpleDragon::coinPlace)
        .Field("coinPlacePar", &DD_PurpleDragon::coinPlacePar)
        .Field("coinPlaceVessel", &DD_PurpleDragon::coinPlaceVessel)
        .Field("woodDragonUAC", &DD_PurpleDragon::woodDragonUAC)
        .Field("treasureBox", &DD_PurpleDragon::treasureBox);
}

void DD_PurpleDragon::PutOnBone(eng::Transform* t, const eng::Armature& armature, const eng::Bone& bone) {
    eng::Vector3 p = bone.worldPosition();
    p.z = armature.transform()->position().z;
    t->set_position(p);
}

void DD_PurpleDragon::Awake() {
    // Done in Awake because OnEnable, which comes before Start, may already show the bubble.
    if (eng::Transform* bubble = transform()->Find("hintBubble")) {
        bubble_.hintBubble.Reset(bubble);
        bubble->set_localScale({0, 0, 0});
    }
}

void DD_PurpleDragon::Start() {
    MyCollButton::Start();
    UAC.Reset(GetComponentInChildren<eng::Armature>());
    // The place both the guard and the ride return to, so it is read before any of them can move
    // the dragon.
    startLPos_ = transform()->localPosition();
    OnPressClick.Add(this, [this] { MouseClick(); });
    if (coinPlace)
        if (auto* placeBtn = coinPlace->gameObject()->GetComponent<MyCollButton>())
            placeBtn->OnPressClick.Add(this, [this] { ProtectCoin(); });
    if (coinPlaceVessel)
        coinPlaceVessel->onChildAdded.Add(this, [this](Goods* coin) {
            if (coin) Fish(coin);
        });
    if (treasureBox) treasureBox->onGetTreasure.Add(this, [this] { TreasureTaken(); });
    if (UAC)
        UAC->AddEventListener(
            eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent& e) { OwnAnimationDone(e.animationName); },
            this);
    if (woodDragonUAC)
        woodDragonUAC->AddEventListener(
            eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent& e) { WoodAnimationDone(e.animationName); },
            this);
}

// Back in the den it asks again, unless it is busy or a treasure waits to be taken.
void DD_PurpleDragon::OnEnable() {
    if (isGetTreasure && nowAnimState == AnimStates::none) ShowHint(0);
}

void DD_PurpleDragon::OnDisable() { HideHint(); }

void DD_PurpleDragon::SetCoinPlaceVesselCanUse(bool canUse) {
    if (!coinPlaceVessel) return;
    const bool boxEmpty = !treasureBox || !treasureBox->haveStuff;
    // The state is read here and not passed in: a caller that asks to open while nowAnimState is
    // still jump leaves the receptor shut.
    coinPlaceVessel->SetVesselCanUse(canUse && boxEmpty && isGetTreasure && nowAnimState == AnimStates::none);
}

void DD_PurpleDragon::MouseClick() {
    // Taps during a show or a job are ignored, so a jump cannot restart itself or break into the
    // ride.
    if (nowAnimState != AnimStates::none) return;
    SetCoinPlaceVesselCanUse(false);
    HideHint();
    nowAnimState = AnimStates::jump;
    if (UAC) UAC->FadeIn(kJump, kFadeSeconds, kJumpPasses);
}

void DD_PurpleDragon::ProtectCoin() {
    if (nowAnimState != AnimStates::none) return;
    SetCoinPlaceVesselCanUse(false);
    HideHint();
    nowAnimState = AnimStates::protectedCoin;
    if (UAC) UAC->FadeIn(kIdle, kFadeSeconds, 0);
    // Mirrored in x while guarding; OwnAnimationDone turns it back before the way home.
    transform()->set_localScale({-1, 1, 1});
    eng::Ref<DD_PurpleDragon> self(this);
    // The jump waits for the arrival, and its complete event is what later sends the dragon back.
    eng::DOLocalMove(transform(), kGuardLPos, kGuardSeconds).OnComplete([self] {
        if (self && self->UAC) self->UAC->FadeIn(kJump, kFadeSeconds, kJumpPasses);
    });
}

void DD_PurpleDragon::OwnAnimationDone(const std::string& name) {
    // The idles raise complete events on this armature too; only the end of the jump matters.
    if (name != kJump) return;
    if (nowAnimState == AnimStates::protectedCoin) {
        transform()->set_localScale({1, 1, 1});
        eng::Ref<DD_PurpleDragon> self(this);
        // nowAnimState stays protectedCoin until the dragon is home, so taps on the way back do
        // nothing and the receptor opens only on arrival.
        eng::DOLocalMove(transform(), startLPos_, kGuardBackSeconds).OnComplete([self] {
            if (self) self->BackToIdle();
        });
    } else if (nowAnimState == AnimStates::jump) {
        BackToIdle();
    }
    // After a guard the idle starts at once and plays during the way home.
    PlayIdle();
}

void DD_PurpleDragon::BackToIdle() {
    nowAnimState = AnimStates::none;
    SetCoinPlaceVesselCanUse(true);
    if (isGetTreasure) ShowHint(0);
}

void DD_PurpleDragon::PlayIdle() {
    if (UAC) UAC->FadeIn(isGetTreasure ? kIdle : kBusyIdle, kFadeSeconds, 0);
}

void DD_PurpleDragon::WoodAnimationDone(const std::string& name) {
    // The wooden dragon's jump ends here as well, under its own name, and raises nothing.
    if (name == kWoodFish) onFishedTreasure.Invoke();
}

void DD_PurpleDragon::TreasureTaken() {
    isGetTreasure = true;
    // While the dragon is still away or showing off the place stays shut; its return opens it.
    if (nowAnimState == AnimStates::none) {
        SetCoinPlaceVesselCanUse(true);
        ShowHint(0);
    }
    if (UAC) UAC->FadeIn(kIdle, kFadeSeconds, 0);
}

void DD_PurpleDragon::Fish(Goods* coin) {
    // One job at a time: a further coin during a job starts no second ride.
    if (nowAnimState == AnimStates::doJob) return;
    HideHint();
    nowAnimState = AnimStates::doJob;
    coin->SetCanDrag(false);
    SetCoinPlaceVesselCanUse(false);
    CoroutineUtils::StartCoroutine_z(DoJob(eng::Ref<Goods>(coin)));
}

eng::Vector3 DD_PurpleDragon::BonePoint(const char* bone) const {
    // Without the armature the dragon's own position serves, and without the bone the armature's,
    // so the jumps still get a target.
    if (!woodDragonUAC) return transform()->position();
    const eng::Bone* b = woodDragonUAC->GetBone(bone);
    return b ? b->worldPosition() : woodDragonUAC->transform()->position();
}

// Counted from the drop, the coin is taken at 0.5 s, the jump starts at 0.9 s and lands at 1.5 s,
// the ride ends at 3.7 s, the dragon is back at 4.3 s and the coin starts to fade at 7.7 s. The
// box is shown at about 2.0 s, during the ride. Changing one wait shifts all that follow it.
eng::Routine DD_PurpleDragon::DoJob(eng::Ref<Goods> coin) {
    eng::Ref<DD_PurpleDragon> self(this);
    if (UAC) UAC->FadeIn(kBusyIdle, kJobFadeSeconds, 0);
    co_await eng::WaitForSeconds(kTakeCoinDelay);
    // The dragon may be gone after any wait, so self is tested before members are used again; the
    // coin has its own reference for the same reason.
    if (!self) co_return;
    if (coin) TakeCoin(coin.get());
    co_await eng::WaitForSeconds(kCoinMoveSeconds);
    if (!self) co_return;
    // Read once, before the ride: it is the landing point of the jump on and also sets the height
    // of the jump back, wherever the bone has moved by then.
    const eng::Vector3 p = BonePoint(kRideBone);
    JumpOntoWoodDragon(p);
    co_await eng::WaitForSeconds(kJumpOnSeconds);
    if (!self) co_return;
    if (woodDragonUAC) woodDragonUAC->FadeIn(kWoodJump, kFadeSeconds, 1);
    eng::RoutineHandle fishing = CoroutineUtils::StartCoroutine_z(FishStuff());
    eng::RoutineHandle riding =
        CoroutineUtils::StartCoroutine_z(MoveFollowBone(woodDragonUAC, kRideBone, eng::Ref<eng::Transform>(transform())));
    co_await eng::WaitForSeconds(kRideSeconds);
    // Must stop before JumpBack, or it would put the dragon on the bone each frame against the
    // jump's tweens. It also comes before the test of self, so the follower ends in either case.
    CoroutineUtils::StopCorounine_z(riding);
    if (!self) co_return;
    JumpBack(p);
    co_await eng::WaitForSeconds(kCoinLingerSeconds);
    if (coin) ThrowCoinAway(coin);
}

void DD_PurpleDragon::TakeCoin(Goods* coin) {
    // Ends any move still running on the coin, which would pull against the tweens below.
    coin->KillTweens();
    // Counted out now, while it still lies in the receptor: once it is moved away the receptor
    // could no longer tell, and would count it for good.
    coin->OutVessel(true);
    eng::Transform* c = coin->transform();
    // The target is coinPlace's local position, so the coin goes under the dragon's parent first;
    // the two agree as long as coinPlace has that same parent.
    c->SetParent(transform()->parent(), true);
    const eng::Vector3 place = coinPlace ? coinPlace->localPosition() : c->localPosition();
    eng::DOLocalMoveX(c, place.x, kCoinMoveSeconds).SetEase(eng::Ease::Linear);
    Hop(c, place.y + kCoinHop, place.y, kCoinMoveSeconds, false);
    eng::Ref<eng::Transform> ref(c);
    eng::Ref<eng::Transform> par = coinPlacePar;
    // The change of parent waits for the end of the hop, since the local tweens would otherwise go
    // on in another space.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [ref, par] {
            if (ref && par) ref->SetParent(par.get(), true);
        },
        kCoinMoveSeconds));
}

void DD_PurpleDragon::JumpOntoWoodDragon(const eng::Vector3& p) {
    // World coordinates, as p comes from a bone. With p.y at 1 the dragon peaks at 1.5 and lands
    // at 1.
    eng::DOMoveX(transform(), p.x, kJumpOnSeconds).SetEase(eng::Ease::Linear);
    Hop(transform(), p.y + kHopUp, p.y, kJumpOnSeconds, true);
}

void DD_PurpleDragon::JumpBack(const eng::Vector3& p) {
    eng::Transform* t = transform();
    eng::DOLocalMoveX(t, startLPos_.x, kJumpBackSeconds).SetEase(eng::Ease::Linear);
    const float half = kJumpBackSeconds / 2;
    eng::Ref<DD_PurpleDragon> self(this);
    // Hop cannot serve here: the way up aims at a world height above the bone, the way down at the
    // local height of the dragon's own place.
    eng::DOMoveY(t, p.y + kHopUp, half).SetEase(eng::Ease::InQuad).OnComplete([self, half] {
        if (!self) return;
        eng::DOLocalMoveY(self->transform(), self->startLPos_.y, half).SetEase(eng::Ease::OutQuad).OnComplete([self] {
            if (!self) return;
            // Set before TreasureTaken, which opens the receptor and shows the bubble only in this
            // state. If the treasure is still in the box, nothing more happens until it is taken.
            self->nowAnimState = AnimStates::none;
            // The treasure may have been taken while it was away.
            if (self->isGetTreasure) self->TreasureTaken();
        });
    });
}

void DD_PurpleDragon::ThrowCoinAway(eng::Ref<Goods> coin) {
    eng::SpriteRenderer* sr = coin->this_SR.get();
    // Holds the coin and not the dragon, so the coin is put away even if the dragon goes during
    // the fade. The caller must pass a live coin, as its sprite is read before this test.
    auto putAway = [coin] {
        if (!coin) return;
        // Back in the pool it may be handed out again: touchable and opaque as it came.
        coin->SetCanDrag(true);
        if (coin->this_SR) coin->this_SR->color = eng::Color(1, 1, 1, 1);
        coin->gameObject()->SetActive(false);
    };
    // With no sprite there is nothing to fade, and the coin is put away at once.
    if (!sr) {
        putAway();
        return;
    }
    eng::DOFade(sr, 0, kCoinFadeSeconds).OnComplete(putAway);
}

eng::Routine DD_PurpleDragon::FishStuff() {
    eng::Ref<DD_PurpleDragon> self(this);
    co_await eng::WaitForSeconds(kFishDelay);
    if (!self) co_return;
    // Cleared before the box shows, so a treasure taken from then on sets it to true and nothing
    // here overwrites that.
    isGetTreasure = false;
    if (woodDragonUAC)
        if (eng::AnimationState* fish = woodDragonUAC->FadeIn(kWoodFish, kFadeSeconds, 1, kWoodFishLayer))
            fish->AddBoneMask(kWoodNeck);
    if (treasureBox) treasureBox->Show();
}

// The arguments are taken by value because the routine lives on after the call, when the caller's
// temporaries are gone.
eng::Routine DD_PurpleDragon::MoveFollowBone(eng::Ref<eng::Armature> armature, std::string bone,
                                             eng::Ref<eng::Transform> t) {
    // Runs until it is stopped or one of the two objects is gone. The bone is looked up anew each
    // frame, and a frame without it leaves t where it is.
    while (armature && t) {
        if (const eng::Bone* b = armature->GetBone(bone)) PutOnBone(t.get(), *armature, *b);
        co_await eng::NextFrame();
    }
}
