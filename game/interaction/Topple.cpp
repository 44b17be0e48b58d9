/*
 * Turns the touch-down and touch-up of the TouchItem on the same object into a pour. Start finds
 * the effect and the spout and subscribes to the item; touch down switches everything on and
 * starts the AddWater routine, touch up undoes it. The routine compares two samples of what lies
 * under the spout, taken holdDuration apart, and sends the markers found in both to onHitIn.
 */
#include "game/interaction/Topple.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/HitSth_Food.h"
#include "game/interaction/TouchItem.h"

namespace {
constexpr const char* kRoutine = "AddWater";
constexpr const char* kSpout = "HitColl";
}  // namespace

void Topple::Start() {
    if (auto* particles = GetComponentInChildren<eng::ParticleSystem>(true)) {
        effect.Reset(particles->gameObject());
        effect->SetActive(false);
    }
    if (eng::Transform* spout = transform()->Find(kSpout))
        toHit_Coll.Reset(spout->gameObject()->GetComponent<eng::BoxCollider>());
    if (!toHit_Coll) {
        // Without a spout there is nothing to pour on: the item stays an ordinary one.
        eng::Debug::LogError("Topple on " + gameObject()->name() + ": no child \"" + kSpout +
                             "\" with a box collider; it does not pour");
        return;
    }
    // The spout's collider is on only during a pour; OnTouchDown enables it before the routine
    // starts, so the first sample can use it.
    toHit_Coll->set_enabled(false);
    if (auto* item = GetComponent<TouchItem>()) {
        item->MyOnTouchDown.Add(this, [this] { OnTouchDown(); });
        item->MyOnTouchUp.Add(this, [this] { OnTouchUp(); });
    }
}

void Topple::OnTouchDown() {
    sourceItem = AudioManager::Instance()->PlaySound(SoundType::jiaoshui, true);
    // Ends a tilt still running from the last touch, so that two tweens do not turn the same
    // transform at once.
    rotate_Tween.Kill();
    if (toHit_Coll) toHit_Coll->set_enabled(true);
    if (effect) effect->SetActive(true);
    rotate_Tween = eng::Tween();
    if (dragRotateTf) rotate_Tween = eng::DOLocalRotate(dragRotateTf.get(), {0, 0, DragRotate_Z}, kTiltSeconds);
    StopCoroutine(kRoutine);  // a second touch down without an up restarts the sampling
    StartCoroutine(kRoutine, AddWater());
}

void Topple::OnTouchUp() {
    // A stale handle (the player went on to another clip) stops nothing.
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    rotate_Tween.Kill();
    if (dragRotateTf) rotate_Tween = eng::DOLocalRotate(dragRotateTf.get(), {0, 0, 0}, kTiltSeconds);
    if (effect) effect->SetActive(false);
    // Stopping the routine in mid-wait drops the pending second sample, so a hold shorter than
    // holdDuration reports nothing.
    StopCoroutine(kRoutine);
    if (toHit_Coll) toHit_Coll->set_enabled(false);
}

void Topple::Sample() {
    // Without a spout the scratch list is emptied, or hits from an earlier sample would count
    // again.
    if (toHit_Coll) HitSth_Food::_HitSthOnDrag(toHit_Coll.get(), hitEnum, sample_);
    else sample_.clear();
}

eng::Routine Topple::AddWater() {
    for (;;) {
        Sample();
        // The first sample is kept as references because a marker may be destroyed during the
        // wait; the raw pointers in sample_ are renewed before they are compared.
        hitColls.assign(sample_.begin(), sample_.end());
        canAddWater = true;
        co_await eng::WaitForSeconds(holdDuration);
        // The loop samples again straight after reporting, so a marker that stays is reported once
        // per period: with 0.5 s, at about 0.5, 1.0 and 1.5 s. One that leaves and is back by the
        // second sample still counts.
        Sample();
        // A marker counts only when it was under the spout at both samples.
        for (const auto& c : hitColls)
            if (c && std::find(sample_.begin(), sample_.end(), c.get()) != sample_.end()) onHitIn.Invoke(c.get());
    }
}

void Topple::Reflect(eng::FieldTable<Topple>& t) {
    t.Field("dragRotateTf", &Topple::dragRotateTf)
        .Field("DragRotate_Z", &Topple::DragRotate_Z)
        .Field("holdDuration", &Topple::holdDuration)
        .Field("hitEnum", &Topple::hitEnum);
}
