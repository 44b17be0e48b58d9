/*
 * Adding a cup starts the AddCoffee coroutine, and removing an item stops it and hides the stream.
 * The fill runs on a fixed timeline: the stream starts at 0.5 s, the cup changes state at 0.9 s
 * and the stream is hidden at 1.1 s.
 */
#include "game/rooms/WaterMechine.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Vessel.h"

void WaterMechine::Start() {
    // waterName serves twice, as the name of the stream's child object and as the liquid given to
    // the cup.
    if (!water_Tf) water_Tf.Reset(FindHelper::FindChild(transform(), waterName));
    HideStream();
    vessel_.Reset(GetComponent<Vessel>());
    if (!vessel_) return;
    vessel_->onChildAdded.Add(this, [this](Goods* item) {
        Cup* cup = item ? item->GetComponent<Cup>() : nullptr;
        if (!cup) return;
        if (filling_) StopCoroutine(filling_);
        filling_ = StartCoroutine(AddCoffee(cup));
    });
    vessel_->onChildRemoved.Add(this, [this](Goods*) {
        if (filling_) StopCoroutine(filling_);
        filling_ = {};
        // A stopped coroutine does not reach its own HideStream, so the stream has to be hidden
        // here.
        HideStream();
    });
}

eng::Routine WaterMechine::AddCoffee(eng::Ref<Cup> cup) {
    // A cup that refuses this liquid or is not empty ends the routine before any stream or sound.
    if (!cup || !cup->CanAddWater(waterName) || !cup->isEmpty) co_return;
    if (needfire) MyFlurry::LogEvent(firestr);
    co_await eng::WaitForSeconds(kStartSeconds);
    if (water_Tf) streamTween_ = eng::DOScaleY(water_Tf.get(), scaleY, kGrowSeconds);
    AudioManager::Instance()->PlaySound(SoundType::coffe);
    co_await eng::WaitForSeconds(kFillAfter);
    if (cup) cup->ChangeCupState(waterName);
    co_await eng::WaitForSeconds(kStopAfter);
    HideStream();
}

void WaterMechine::HideStream() {
    // The growth is killed first, or it would go on stretching the stream after the reset.
    streamTween_.Kill();
    if (water_Tf) water_Tf->set_localScale({1, 0, 1});
}

void WaterMechine::Reflect(eng::FieldTable<WaterMechine>& t) {
    t.Field("waterName", &WaterMechine::waterName)
        .Field("water_Tf", &WaterMechine::water_Tf)
        .Field("scaleY", &WaterMechine::scaleY)
        .Field("needfire", &WaterMechine::needfire)
        .Field("firestr", &WaterMechine::firestr);
}
