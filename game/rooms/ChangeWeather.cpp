/*
 * Switches a scene between day and night, either at once or with animation. InitDay writes the end
 * state directly from the app-wide flag, while ChangeDay flips that flag and starts the disc's and
 * the pictures' tweens side by side. The disc's path runs through SetDisc and then RiseDisc, each
 * started by the end of the step before. isFinished_ is the gate: ChangeDay closes it and
 * FadePictures opens it again, so the fade, not the disc, decides when the next tap counts.
 */
#include "game/rooms/ChangeWeather.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyCollButton.h"
#include "game/rooms/Sun_Btn.h"

void ChangeWeather::Awake() {
    // Recorded before any tween moves the disc, because RiseDisc uses it as the place to end each
    // rise.
    if (haveSunMoon && sun_Tf) sunStartPos = sun_Tf->localPosition();
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType) { InitDay(); });
    InitDay();
}

void ChangeWeather::Start() {
    if (haveSunMoon) {
        Sun_Btn* disc = sun_Tf ? sun_Tf->GetComponent<Sun_Btn>() : nullptr;
        if (!disc) {
            eng::Debug::LogError("ChangeWeather: " + gameObject()->name() + " has a sun disc without a Sun_Btn; it never switches");
            return;
        }
        disc->onClickSun.Add(this, [this] { ChangeDay(); });
    } else if (auto* button = GetComponent<MyCollButton>()) {
        button->OnPressClick.Add(this, [this] { ChangeDay(); });
    }
}

void ChangeWeather::InitDay() {
    const bool isDay = DontDestory::isDay;
    for (size_t k = 0; k < day.size(); ++k) {
        if (day[k]) MyUtil::SetColorA(day[k].get(), isDay ? 1.0f : 0.0f);
        if (k < night.size() && night[k]) MyUtil::SetColorA(night[k].get(), isDay ? 0.0f : 1.0f);
    }
    ShowObjects(isDay);
    ShowDisc(isDay);
}

void ChangeWeather::ChangeDay() {
    // Closed before any tween starts, so a second tap during the fade cannot start another change
    // on top of it.
    if (!isFinished_) return;
    isFinished_ = false;
    AudioManager::Instance()->PlaySound(SoundType::sun);
    const bool toDay = !DontDestory::isDay;
    // Only the movement starts here. The old light stays on the disc while it sinks, and RiseDisc
    // swaps the picture 1.2 s later.
    SetDisc(toDay);
    FadePictures(toDay);
    ShowObjects(toDay);
    // The darkness layer reads the flag, so it flips first.
    DontDestory::isDay = toDay;
    // The argument is true for night, the opposite of the flag.
    MyGlobalLight::Instance()->ChangeSunLight(!DontDestory::isDay);
}

void ChangeWeather::ShowObjects(bool isDay) {
    for (auto& o : day_Objs)
        if (o) o->SetActive(isDay);
    for (auto& o : night_Objs)
        if (o) o->SetActive(!isDay);
}

void ChangeWeather::ShowDisc(bool isDay) {
    if (!haveSunMoon) return;
    if (sun_Spr) sun_Spr->SetActive(isDay);
    if (moon_Spr) moon_Spr->SetActive(!isDay);
}

void ChangeWeather::SetDisc(bool toDay) {
    if (!haveSunMoon || !sun_Tf) return;
    eng::Ref<ChangeWeather> self(this);
    // Even sideways motion with an accelerating fall bends the path into an arc. From a height of
    // 4, halfway through (0.6 s) the disc has covered half its way across but only a quarter of
    // its fall, so it is at height 3.
    eng::DOLocalMoveX(sun_Tf.get(), kSetX, kSetSeconds).SetEase(eng::Ease::Linear);
    eng::DOLocalMoveY(sun_Tf.get(), 0, kSetSeconds).SetEase(eng::Ease::InQuad).OnComplete([self, toDay] {
        if (self) self->RiseDisc(toDay);
    });
}

// Behind the scenery the disc crosses over and comes up again as the other light.
void ChangeWeather::RiseDisc(bool toDay) {
    if (!sun_Tf) return;
    eng::Transform* disc = sun_Tf.get();
    disc->set_localPosition({kRiseFromX, 0, disc->localPosition().z});
    eng::Ref<eng::Collider2D> coll(disc->GetComponent<eng::Collider2D>());
    // Taps on the disc are shut out while it rises; the collider comes back once it has reached
    // its start height.
    if (coll) coll->set_enabled(false);
    ShowDisc(toDay);
    eng::DOLocalMoveX(disc, sunStartPos.x, kRiseSeconds).SetEase(eng::Ease::Linear);
    eng::DOLocalMoveY(disc, sunStartPos.y, kRiseSeconds).OnComplete([coll] {
        if (coll) coll->set_enabled(true);
    });
}

void ChangeWeather::FadePictures(bool toDay) {
    bool fading = false;
    for (size_t k = 0; k < day.size(); ++k) {
        if (day[k]) eng::DOFade(day[k].get(), toDay ? 1.0f : 0.0f, kFadeSeconds);
        // Only a night picture's fade carries the re-arm. With three day pictures and two night
        // ones, the third day picture fades alone and the first two pairs re-arm the switch.
        if (k >= night.size() || !night[k]) continue;
        // Holds a Ref because the scene may be left, and this object destroyed, before the fade
        // ends.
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
        .Field("night_Objs", &ChangeWeather::night_Objs)
        .Field("haveSunMoon", &ChangeWeather::haveSunMoon)
        .Field("sun_Spr", &ChangeWeather::sun_Spr)
        .Field("moon_Spr", &ChangeWeather::moon_Spr)
        .Field("sun_Tf", &ChangeWeather::sun_Tf);
}
