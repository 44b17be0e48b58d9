/*
 * Turns a press into repeated tests of whose face the tip is at. TouchDown starts HitTou, which
 * asks HitTouOnDrag for a head, waits, and asks again; the same answer twice leads to MakeUp,
 * otherwise sampling goes on until TouchUp stops it. MakeUp changes and locks the doll's face,
 * ends the drag through ForceRelease and passes the item to a hand. isHitAllVessel_ links the two
 * ends: a press opens the ordinary drop search and a make-up closes it.
 */
#include "game/rooms/HuaZhuang.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Waits.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/Character.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/TouchFrame.h"
#include "game/rooms/Band.h"

namespace {

Character* DollOf(CharaVessel* head) { return head ? head->GetComponentInParent<Character>() : nullptr; }

// A doll that sleeps, already wears its make-up or cannot change its face now is passed over:
// a locked face would never show the make-up nor call back to unlock.
bool TakesMakeUp(const Character* doll) {
    if (!doll || !doll->canChangeFace) return false;
    const CharacterFace face = doll->GetNowFace();
    return face != CharacterFace::huazhuang && face != CharacterFace::shuijiao;
}

}  // namespace

void HuaZhuang::Start() {
    Toys::Start();
    huaZhuangPoint_.Reset(FindHelper::FindChild(transform(), "huaZhuangPoint"));
    if (!huaZhuangPoint_)
        eng::Debug::LogError("HuaZhuang: " + gameObject()->name() + " has no \"huaZhuangPoint\" child; its own place is the tip");
    if (auto* particles = GetComponentInChildren<eng::ParticleSystem>(true)) {
        effect_.Reset(particles->gameObject());
        effect_->SetActive(false);
    }
    MyOnTouchDown.Add(this, [this] { TouchDown(); });
    MyOnTouchUp.Add(this, [this] { TouchUp(); });
}

void HuaZhuang::OnDisable() {
    Toys::OnDisable();
    Band::StopOwn(sourceItem, dragPlaySound);
}

void HuaZhuang::ToHitAllVessel() {
    // After a make-up the search stays shut until the next press, so it cannot compete with the
    // hand MakeUp chose.
    if (isHitAllVessel_) Toys::ToHitAllVessel();
}

void HuaZhuang::TouchDown() {
    isHitAllVessel_ = true;
    if (effect_) effect_->SetActive(true);
    // A sampler left from an earlier press is ended first; two at once could each make up a doll.
    StopCoroutine("HitTou");
    StartCoroutine("HitTou", HitTou());
    Band::StopOwn(sourceItem, dragPlaySound);
    sourceItem = AudioManager::Instance()->PlaySound(dragPlaySound, true);
}

void HuaZhuang::TouchUp() {
    if (effect_) effect_->SetActive(false);
    StopCoroutine("HitTou");
    Band::StopOwn(sourceItem, dragPlaySound);
}

CharaVessel* HuaZhuang::HitTouOnDrag() {
    // Fetched and sorted afresh for each test, since depths can change during the drag; smaller z
    // comes first and equal depths keep their registered order.
    heads_ = CharaVessel::Registered(_MyTitleEnum::characters_Tou);
    std::stable_sort(heads_.begin(), heads_.end(), [](const eng::Ref<CharaVessel>& a, const eng::Ref<CharaVessel>& b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    const eng::Vector3 tip = huaZhuangPoint_ ? huaZhuangPoint_->position() : transform()->position();
    for (const eng::Ref<CharaVessel>& head : heads_) {
        const eng::Vector3 point = head->HitPointTf()->position();
        // Depth is left out: a point 0.9 away in x is in reach however far off its z, one exactly
        // 1.0 away is not.
        if (glm::distance(eng::Vector2(point), eng::Vector2(tip)) >= kReach) continue;
        if (TakesMakeUp(DollOf(head.get()))) return head.get();
    }
    return nullptr;
}

eng::Routine HuaZhuang::HitTou() {
    for (;;) {
        eng::Ref<CharaVessel> candidate(HitTouOnDrag());
        canAddWater_ = static_cast<bool>(candidate);
        co_await eng::WaitForSeconds(kSampleSeconds);
        // The head may have gone during the wait, so the reference is tested before use.
        if (!canAddWater_ || !candidate || HitTouOnDrag() != candidate.get()) continue;
        MakeUp(candidate.get(), DollOf(candidate.get()));
        co_return;
    }
}

void HuaZhuang::MakeUp(CharaVessel* head, Character* doll) {
    AudioManager::Instance()->PlaySound(SoundType::huazhuang);
    if (const eng::GameObject* smoke = MyGlobal::Instance()->Smoke_HuaZhuang())
        GameObjectPool::Instance()->CreateObject(smoke->name(), smoke, head->HitPointTf()->position());
    eng::Ref<Character> madeUp(doll);
    doll->ChangeFaceAMinites(CharacterFace::huazhuang, [madeUp] {
        if (!madeUp) return;
        madeUp->canChangeFace = true;
        madeUp->ChangeFace(CharacterFace::moren);
    });
    // Locked only after the change is asked for, as a locked face would refuse it; the callback
    // likewise unlocks before going back to moren.
    doll->canChangeFace = false;
    isHitAllVessel_ = false;
    ForceRelease();
    // The left hand is preferred; a doll with neither hand leaves the item merely released.
    CharaHandVessel* hand = doll->lArm_Hand ? doll->lArm_Hand.get() : doll->rArm_Hand.get();
    if (hand) HitSth::Instance()->_HitHand(hand->transform(), gameObject());
}

void HuaZhuang::ForceRelease() {
    TouchFrame* touch = TouchFrame::Instance();
    // The router's own release keeps its list of held items true; the count is ours to lower.
    touch->fingerCount = std::max(0, touch->fingerCount - 1);
    touch->RemoveTouchItem_Up(this);
}

void HuaZhuang::Reflect(eng::FieldTable<HuaZhuang>& t) {
    t.Inherit<Toys>().Field("dragPlaySound", &HuaZhuang::dragPlaySound);
}
