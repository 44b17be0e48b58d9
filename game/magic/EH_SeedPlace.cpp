/*
 * Turns a dropped seed into a grown plant in one direction only. HowDoInVessel locks the seed and
 * the patch and slides the seed in, SeedGrow stores the result, and Grow swaps three armatures on
 * fixed waits. Each armature's completion event moves it from growing to idling, and the last one
 * also brings out the key. isUnlockSeed blocks a second growth, keeps the hint away and lets Start
 * show the grown plant at once.
 */
#include "game/magic/EH_SeedPlace.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Goods.h"
#include "game/kit/LToolStates.h"

namespace {
constexpr const char* kGrowIn = "dj";
constexpr const char* kIdle = "hd";
constexpr const char* kIdleWithoutKey = "hd_1";

void Show(const eng::Ref<eng::Armature>& plant, bool shown) {
    if (plant) plant->gameObject()->SetActive(shown);
}

void GrowIn(const eng::Ref<eng::Armature>& plant) {
    if (!plant) return;
    plant->gameObject()->SetActive(true);
    plant->Play(kGrowIn, 1);
}
}  // namespace

void EH_SeedPlace::Reflect(eng::FieldTable<EH_SeedPlace>& t) {
    t.Inherit<Vessel>();
    t.Field("UAC_ya", &EH_SeedPlace::UAC_ya)
        .Field("UAC_miao1", &EH_SeedPlace::UAC_miao1)
        .Field("UAC_miao2", &EH_SeedPlace::UAC_miao2)
        .Field("crystalKey", &EH_SeedPlace::crystalKey)
        .Field("hintBubble", &EH_SeedPlace::hintBubble);
}

void EH_SeedPlace::Start() {
    Vessel::Start();
    // SeedGrow stores WasUsed before the growth plays, so a growth cut short also comes back here
    // as a finished plant.
    isUnlockSeed = LToolStates::Get(LToolsEnum::Seed) == LToolStatesEnum::WasUsed;
    bubble_.hintBubble = hintBubble;
    if (hintBubble) hintBubble->set_localScale(eng::Vector3(0, 0, 1));
    ListenForGrowth(UAC_ya);
    ListenForGrowth(UAC_miao1);
    ListenForGrowth(UAC_miao2);
    if (crystalKey)
        crystalKey->MyOnTouchDown.Add(this, [this] {
            // The touch takes the key out of the plant, so the plant changes to the idle without
            // it.
            if (UAC_miao2) UAC_miao2->Play(kIdleWithoutKey);
        });
    Show(UAC_ya, false);
    Show(UAC_miao1, false);
    Show(UAC_miao2, isUnlockSeed);
    // The first child is where the seed comes to rest; without it the patch cannot take one.
    const bool hasRestSpot = transform()->childCount() > 0;
    if (!hasRestSpot) eng::Debug::LogError("EH_SeedPlace " + gameObject()->name() + " has no spot for the seed");
    // HowDoInVessel reads the first child without a check, so the patch must stay shut when there
    // is none.
    SetVesselCanUse(!isUnlockSeed && hasRestSpot);
    if (isUnlockSeed) {
        HideHint();
        ShowGrownPlant();
    }
}

void EH_SeedPlace::ShowGrownPlant() {
    // Reached both from Start and at the end of the growth. Once the key has left the ToUse state,
    // the plant idles without it and the key object is not activated.
    if (LToolStates::Get(LToolsEnum::CrystalKey) != LToolStatesEnum::ToUse) {
        if (UAC_miao2) UAC_miao2->Play(kIdleWithoutKey);
        return;
    }
    if (UAC_miao2) UAC_miao2->Play(kIdle);
    if (crystalKey) crystalKey->gameObject()->SetActive(true);
}

void EH_SeedPlace::ListenForGrowth(const eng::Ref<eng::Armature>& plant) {
    if (!plant) return;
    // Used only as an identity to compare in PlantGrown; it is never dereferenced.
    const eng::Armature* which = plant.get();
    plant->AddEventListener(
        eng::AnimationEvent::kComplete,
        [this, which](const eng::AnimationEvent& e) {
            // The listener hears the end of other animations on this armature too, and only the
            // growing one may lead on to the idle.
            if (e.animationName == kGrowIn) PlantGrown(which);
        },
        this);
}

void EH_SeedPlace::PlantGrown(const eng::Armature* plant) {
    if (plant == UAC_miao2.get()) {
        ShowGrownPlant();
        return;
    }
    if (plant == UAC_ya.get()) UAC_ya->Play(kIdle);
    else if (plant == UAC_miao1.get()) UAC_miao1->Play(kIdle);
}

// The seed and the patch are shut at once, so the seed cannot be picked up again, nor a second
// seed dropped, while the first settles and grows.
void EH_SeedPlace::HowDoInVessel(Goods* seed, const eng::Vector3&) {
    if (!seed) return;
    seed->SetCanDrag(false);
    SetVesselCanUse(false);
    seed->set_ThisSortingOrder(0);
    eng::Transform* t = seed->transform();
    MyUtil::SetLocalZ(t, 0);
    // Tweens left from an earlier move would pull the seed away from its resting spot.
    seed->moveX_Tween.Kill();
    seed->moveY_Tween.Kill();
    // A local position, so it fits the seed only while the seed has the patch as its parent.
    const eng::Vector3 rest = transform()->GetChild(0)->localPosition();
    seed->moveX_Tween = eng::DOLocalMoveX(t, rest.x, kSlideSeconds);
    // The seed is lined up after 0.2 seconds and goes on sinking, ever faster, until 0.6. Both
    // moves end within the one second that Grow waits before it takes the seed away.
    seed->moveY_Tween = eng::DOLocalMoveY(t, rest.y, kSinkSeconds).SetEase(eng::Ease::InQuad);
    SeedGrow(seed);
}

void EH_SeedPlace::SeedGrow(Goods* seed) {
    if (isUnlockSeed) return;
    isUnlockSeed = true;
    LToolStates::Set(LToolsEnum::Seed, LToolStatesEnum::WasUsed);
    LToolStates::Set(LToolsEnum::Reel_Blue, LToolStatesEnum::WasUsed);
    MyEvent::Instance()->_UpdateShow_ToyCollInScene(LToolsEnum::Reel_Blue);
    HideHint();
    CoroutineUtils::StartCoroutine_z(Grow(eng::Ref<EH_SeedPlace>(this), eng::Ref<Goods>(seed)));
}

// A static routine with references, because the patch or the seed may be destroyed during a wait;
// self is tested after each one. The last plant begins to grow 1 + 0.85 + 1.04 = 2.89 seconds
// after the start.
eng::Routine EH_SeedPlace::Grow(eng::Ref<EH_SeedPlace> self, eng::Ref<Goods> seed) {
    co_await eng::WaitForSeconds(kRestSeconds);
    if (!self) co_return;
    // The seed proxy goes back to its pool; the sprout takes its place.
    if (seed) {
        // Taken out of the patch before it goes to the pool, so the patch does not go on holding a
        // pooled object.
        if (seed->parentVessel.get() == self.get()) self->GetOutVessel(seed.get());
        GameObjectPool::Instance()->MyDestory(seed->gameObject());
    }
    GrowIn(self->UAC_ya);
    co_await eng::WaitForSeconds(kSproutSeconds);
    if (!self) co_return;
    // The swap follows the timer, not the completion event, so kSproutSeconds has to suit the
    // length of the sprout's animation.
    Show(self->UAC_ya, false);
    GrowIn(self->UAC_miao1);
    co_await eng::WaitForSeconds(kYoungSeconds);
    if (!self) co_return;
    Show(self->UAC_miao1, false);
    GrowIn(self->UAC_miao2);
}

void EH_SeedPlace::ShowHint(float delay) { bubble_.ShowHint(delay); }

void EH_SeedPlace::HideHint() { bubble_.HideHint(); }

// Run on the shared host, so that leaving the place within those frames still starts the cycle.
void EH_SeedPlace::OnEnable() {
    Vessel::OnEnable();
    eng::Ref<EH_SeedPlace> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeFrame(
        [self] {
            if (self) self->AfterEnabled();
        },
        kEnableDelayFrames));
}

void EH_SeedPlace::AfterEnabled() {
    // Tested only after the delay, since within those frames the seed may have been planted or the
    // place left.
    if (!isUnlockSeed && gameObject()->activeInHierarchy()) ShowHint(0);
}

void EH_SeedPlace::OnDisable() {
    Vessel::OnDisable();
    HideHint();
}
