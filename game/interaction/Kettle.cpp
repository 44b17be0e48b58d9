/*
 * Turns a hold on the TouchItem into a pour. Start binds the touch events; Press switches on the
 * spout collider, the drops and the tilt and starts the Pour loop, and Release undoes this. Pour
 * samples what is under the spout, waits, and hands over to FillWhatStayed, which acts on
 * colliders found in both samples. The two results live in sample_ and before_, so one loop at a
 * time may run.
 */
#include "game/interaction/Kettle.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TweenAnimation.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Cup.h"
#include "game/interaction/HitSth_Food.h"
#include "game/interaction/TouchItem.h"
#include "game/framework/MyFlurry.h"

namespace {
constexpr float kSampleSeconds = 0.5f;
constexpr const char* kFishFood = "yushi";
}  // namespace

void Kettle::Reflect(eng::FieldTable<Kettle>& t) {
    t.Field("waterName", &Kettle::waterName).Field("foodEnums", &Kettle::foodEnums);
}

void Kettle::Start() {
    if (eng::Transform* drops = FindHelper::FindChild(transform(), "Waterdrops")) effect.Reset(drops->gameObject());
    if (eng::Transform* spout = transform()->Find("WaterColl"))
        water_Coll.Reset(spout->gameObject()->GetComponent<eng::BoxCollider>());
    if (water_Coll) water_Coll->set_enabled(false);
    if (TouchItem* item = GetComponent<TouchItem>()) {
        item->MyOnTouchDown.Add(this, [this] { Press(); });
        item->MyOnTouchUp.Add(this, [this] { Release(); });
    }
}

void Kettle::Tilt(bool forward) {
    std::vector<eng::TweenAnimation*> tilts;
    gameObject()->GetComponentsInChildren(tilts);
    for (eng::TweenAnimation* a : tilts) {
        if (forward) a->DORestart();
        else a->DOPlayBackwards();
    }
}

void Kettle::Press() {
    if (waterName == kFishFood) addfirebase = true;
    if (water_Coll) water_Coll->set_enabled(true);
    if (effect) effect->SetActive(true);
    Tilt(true);
    // A second press without a release would otherwise leave two loops overwriting the same sample
    // buffers.
    if (pouring_) StopCoroutine(pouring_);
    pouring_ = StartCoroutine(Pour());
}

void Kettle::Release() {
    if (waterName == kFishFood) addfirebase = true;
    if (effect) effect->SetActive(false);
    Tilt(false);
    if (pouring_) StopCoroutine(pouring_);
    pouring_ = {};
    if (water_Coll) water_Coll->set_enabled(false);
}

eng::Routine Kettle::Pour() {
    while (true) {
        HitSth_Food::_HitSthOnDrag(water_Coll.get(), foodEnums, sample_);
        // Kept as Refs across the wait because a collider can be destroyed meanwhile;
        // FillWhatStayed skips the ones that went null.
        before_.assign(sample_.begin(), sample_.end());
        canAddWater = !before_.empty();
        // A cup that arrives at 0.3 s is missed by the sample at 0, first seen at 0.5 s and filled
        // at 1.0 s.
        co_await eng::WaitForSeconds(kSampleSeconds);
        if (canAddWater) FillWhatStayed();
    }
}

void Kettle::FillWhatStayed() {
    HitSth_Food::_HitSthOnDrag(water_Coll.get(), foodEnums, sample_);
    for (const eng::Ref<eng::BoxCollider>& ref : before_) {
        eng::BoxCollider* c = ref.get();
        if (!c || std::find(sample_.begin(), sample_.end(), c) == sample_.end()) continue;
        if (waterName == kFishFood && c->gameObject()->name() == "yugang") {
            if (addfirebase) {
                MyFlurry::LogEvent("客厅喂鱼的次数");
                // Stays cleared until the next press or release, so one long hold over the tank
                // logs a single event.
                addfirebase = false;
            }
            continue;
        }
        Cup* cup = c->gameObject()->GetComponent<Cup>();
        if (!cup || !cup->isEmpty || !cup->CanAddWater(waterName)) continue;
        // The sound follows the name of the kettle's object, not waterName.
        AudioManager::Instance()->PlaySound(gameObject()->name() == "mianfen" ? SoundType::mianhu : SoundType::coffe);
        cup->ChangeCupState(waterName);
    }
}
