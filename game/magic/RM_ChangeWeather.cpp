/*
 * Steps through a list of weathers, each a group of scene objects. Start leaves one group showing;
 * a click then makes SwitchWeather advance nowWeatherIndex, fade the next group in ahead of the
 * old one, and wait kFadeSeconds before the old group is hidden and canClick comes back. Start has
 * to run first, because it brings the index into range and SwitchWeather uses it without a check.
 */
#include "game/magic/RM_ChangeWeather.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/MyUtil.h"

void RM_ChangeWeather::Reflect(eng::FieldTable<RM_ChangeWeather>& t) {
    t.Inherit<MyCollButton>();
    t.Field("nowWeatherIndex", &RM_ChangeWeather::nowWeatherIndex)
        .Field("weatherList", &RM_ChangeWeather::weatherList)
        .Field("ballTf", &RM_ChangeWeather::ballTf);
}

void RM_ChangeWeather::Start() {
    MyCollButton::Start();
    OnPressDown.Add(this, [this] { PressBall(kPressScale); });
    OnPressUp.Add(this, [this] { PressBall(1); });
    OnPressClick.Add(this, [this] { SwitchWeather(); });
    if (weatherList.empty()) {
        eng::Debug::LogError("RM_ChangeWeather " + gameObject()->name() + ": no weathers to switch between");
        return;
    }
    // A stored index outside the list falls back to the first weather: with 3 weathers, both -1
    // and 3 become 0.
    if (nowWeatherIndex < 0 || static_cast<size_t>(nowWeatherIndex) >= weatherList.size()) nowWeatherIndex = 0;
    for (const WeatherItem& weather : weatherList) Show(weather, false);
    Show(weatherList[static_cast<size_t>(nowWeatherIndex)], true);
}

void RM_ChangeWeather::PressBall(float scale) {
    if (ballTf) eng::DOScale(ballTf.get(), scale, kPressSeconds);
}

void RM_ChangeWeather::Show(const WeatherItem& weather, bool show) {
    for (const eng::Ref<eng::Transform>& t : weather.weatherTfs)
        if (t) t->gameObject()->SetActive(show);
}

// The new weather is drawn just in front of the old one and fades in over it.
void RM_ChangeWeather::FadeIn(const WeatherItem& weather) {
    for (const eng::Ref<eng::Transform>& t : weather.weatherTfs) {
        if (!t) continue;
        t->gameObject()->SetActive(true);
        MyUtil::SetLocalZ(t.get(), kFrontZ);
        for (eng::SpriteRenderer* sr : t->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
            eng::Color c = sr->color;
            // Alpha is set to 0 before the tween starts, so the fade runs from invisible to opaque
            // whatever alpha the sprite had.
            c.a = 0;
            sr->color = c;
            eng::DOFade(sr, 1, kFadeSeconds);
        }
    }
}

void RM_ChangeWeather::SwitchWeather() {
    if (weatherList.empty()) return;
    // Turned on again only by the delayed callback below; SwitchWeather does not test it itself.
    canClick = false;
    const size_t last = static_cast<size_t>(nowWeatherIndex);
    // The remainder closes the cycle: with 3 weathers, index 2 gives (2 + 1) % 3 = 0.
    nowWeatherIndex = (nowWeatherIndex + 1) % static_cast<int>(weatherList.size());
    const size_t next = static_cast<size_t>(nowWeatherIndex);
    FadeIn(weatherList[next]);
    eng::Ref<RM_ChangeWeather> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self, last, next] {
            if (!self) return;
            // With a single weather last equals next, and hiding it would remove what has just
            // faded in.
            if (last != next) Show(self->weatherList[last], false);
            // Back to 0, so that the next weather, coming in at kFrontZ, lies ahead of this one in
            // its turn.
            for (const eng::Ref<eng::Transform>& t : self->weatherList[next].weatherTfs)
                if (t) MyUtil::SetLocalZ(t.get(), 0);
            self->canClick = true;
        },
        kFadeSeconds));
}
