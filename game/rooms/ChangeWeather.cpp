#include "game/rooms/ChangeWeather.h"

#include "engine/core/FieldTable.h"
#include "engine/render/RenderTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyCollButton.h"

void ChangeWeather::Awake() {
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType) { InitDay(); });
    InitDay();
}

void ChangeWeather::Start() {
    if (auto* button = GetComponent<MyCollButton>()) button->OnPressClick.Add(this, [this] { ChangeDay(); });
}

void ChangeWeather::InitDay() {
    const bool isDay = DontDestory::isDay;
    for (size_t k = 0; k < day.size(); ++k) {
        if (day[k]) MyUtil::SetColorA(day[k].get(), isDay ? 1.0f : 0.0f);
        if (k < night.size() && night[k]) MyUtil::SetColorA(night[k].get(), isDay ? 0.0f : 1.0f);
    }
    ShowObjects(isDay);
}

void ChangeWeather::ChangeDay() {
    if (!isFinished_) return;
    isFinished_ = false;
    AudioManager::Instance()->PlaySound(SoundType::sun);
    const bool toDay = !DontDestory::isDay;
    FadePictures(toDay);
    ShowObjects(toDay);
    // The darkness layer reads the flag, so it flips first.
    DontDestory::isDay = toDay;
    MyGlobalLight::Instance()->ChangeSunLight(!DontDestory::isDay);
}

void ChangeWeather::ShowObjects(bool isDay) {
    for (auto& o : day_Objs)
        if (o) o->SetActive(isDay);
    for (auto& o : night_Objs)
        if (o) o->SetActive(!isDay);
}

void ChangeWeather::FadePictures(bool toDay) {
    bool fading = false;
    for (size_t k = 0; k < day.size(); ++k) {
        if (day[k]) eng::DOFade(day[k].get(), toDay ? 1.0f : 0.0f, kFadeSeconds);
        if (k >= night.size() || !night[k]) continue;
        auto rearm = [self = eng::Ref<ChangeWeather>(this)] {
            if (self) self->isFinished_ = true;
        };
        eng::DOFade(night[k].get(), toDay ? 0.0f : 1.0f, kFadeSeconds).OnComplete(rearm);
        fading = true;
    }
    // Without a pair to fade the switch would never re-arm.
    if (!fading) isFinished_ = true;
}

void ChangeWeather::Reflect(eng::FieldTable<ChangeWeather>& t) {
    t.Field("day", &ChangeWeather::day)
        .Field("night", &ChangeWeather::night)
        .Field("day_Objs", &ChangeWeather::day_Objs)
        .Field("night_Objs", &ChangeWeather::night_Objs);
}
