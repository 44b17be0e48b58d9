/*
 * Runs a held garden tool. Touching it down enables the spout collider, the effect and the tilt,
 * and starts the AddWater loop; letting go undoes these and stops the loop. AddWater compares two
 * looks under the spout and hands each plot found in both to Tend, which sows or grows it
 * depending on iswater.
 */
#include "game/rooms/Zhongzi.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/time/Waits.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/HitSth_Food.h"
#include "game/rooms/Band.h"
#include "game/rooms/Tudi.h"

void Zhongzi::Start() {
    touchItem_.Reset(GetComponent<TouchItem>());
    if (eng::Transform* drops = FindHelper::FindChild(transform(), "Waterdrops")) effect_.Reset(drops->gameObject());
    if (eng::Transform* spout = transform()->Find("WaterColl")) water_Coll.Reset(spout->GetComponent<eng::BoxCollider>());
    tilt_.Reset(GetComponentInChildren<eng::TweenAnimation>(true));
    // Both parts are needed by the touch handlers, which use water_Coll without a test, so the
    // handlers are added only after this check. The effect and the tilt are optional.
    if (!touchItem_ || !water_Coll) {
        eng::Debug::LogError("Zhongzi: " + gameObject()->name() +
                             " needs a TouchItem and a \"WaterColl\" child with a box collider; the tool does nothing");
        return;
    }
    water_Coll->set_enabled(false);
    if (effect_) effect_->SetActive(false);
    touchItem_->MyOnTouchDown.Add(this, [this] { TouchDown(); });
    touchItem_->MyOnTouchUp.Add(this, [this] { TouchUp(); });
}

void Zhongzi::OnDisable() { Band::StopOwn(sourceItem, SoundType::jiaoshui); }

void Zhongzi::TouchDown() {
    if (gameObject()->name() == kWateringCanName) {
        Band::StopOwn(sourceItem, SoundType::jiaoshui);
        sourceItem = AudioManager::Instance()->PlaySound(SoundType::jiaoshui, true);
    }
    water_Coll->set_enabled(true);
    if (effect_) effect_->SetActive(true);
    if (tilt_) tilt_->DORestart();
    // Stopping by name first keeps a single sampling loop running if a second touch down comes
    // without a release.
    StopCoroutine("AddWater");
    StartCoroutine("AddWater", AddWater());
}

void Zhongzi::TouchUp() {
    if (gameObject()->name() == kWateringCanName) Band::StopOwn(sourceItem, SoundType::jiaoshui);
    if (effect_) effect_->SetActive(false);
    if (tilt_) tilt_->DOPlayBackwards();
    StopCoroutine("AddWater");
    water_Coll->set_enabled(false);
}

void Zhongzi::Sample() { HitSth_Food::_HitSthOnDrag(water_Coll.get(), foodEnums, sample_); }

// Looks fall at 0, 1, 2 seconds and so on after touch down, and the second look of one round is
// followed at once by the first of the next. A plot reached at 0.4 is missed at 0, first seen at 1
// and tended at 2.
eng::Routine Zhongzi::AddWater() {
    for (;;) {
        Sample();
        canAddWater_ = !sample_.empty();
        // The first look is kept as Refs because a plot may vanish during the wait; the raw
        // pointers in sample_ are used only right after a fresh Sample.
        firstSample_.assign(sample_.begin(), sample_.end());
        co_await eng::WaitForSeconds(kSampleSeconds);
        if (!canAddWater_) continue;
        Sample();
        for (const eng::Ref<eng::BoxCollider>& plotColl : firstSample_) {
            if (!plotColl || std::find(sample_.begin(), sample_.end(), plotColl.get()) == sample_.end()) continue;
            Tudi* plot = plotColl->GetComponent<Tudi>();
            if (plot && !Tend(plot)) break;
        }
    }
}

bool Zhongzi::Tend(Tudi* plot) {
    if (plot->cangroup) return false;
    if (iswater) {
        // The else keeps one call to one stage, even if ToThrid or ToSecond changes index.
        if (plot->index == 2) plot->ToThrid();
        else if (plot->index == 1) plot->ToSecond();
    } else if (plot->index == 0) {
        plot->Startgroup();
        AudioManager::Instance()->PlaySound(SoundType::zhongdi);
    }
    return true;
}

void Zhongzi::Reflect(eng::FieldTable<Zhongzi>& t) { t.Field("iswater", &Zhongzi::iswater); }
