/*
 * Darkens the view by fading the alpha of a single black sprite. endFade holds the alpha aimed at:
 * lamp and day-night steps change it, and FadeTo tweens the sprite there. GetMyData stores the
 * sprite's colour under the active scene, less the night share, and LoadSceneDone loads the new
 * scene's colour and adds the share again at night.
 */
#include "game/interaction/MyGlobalLight.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

namespace {
constexpr float kFadeSeconds = 0.2f;
constexpr int kLayerOrder = 20;
// Big enough to cover the view wherever the camera scrolls.
constexpr float kLayerScale = 10000;
}  // namespace

void MyGlobalLight::Reflect(eng::FieldTable<MyGlobalLight>& t) {
    t.Field("darkSpr", &MyGlobalLight::darkSpr)
        .Field("maxDark", &MyGlobalLight::maxDark)
        .Field("stepA", &MyGlobalLight::stepA)
        .Field("dayNightMultiple", &MyGlobalLight::dayNightMultiple);
}

void MyGlobalLight::Awake() {
    transform()->set_localScale({kLayerScale, kLayerScale, 1});
    eng::SpriteRenderer* sr = MyUtil::AddOrGetComponent<eng::SpriteRenderer>(gameObject());
    darkSR.Reset(sr);
    if (!darkSpr.empty()) sr->set_spriteName(darkSpr);
    sr->color = eng::Color(0, 0, 0, 0);
    sr->sortingOrder = kLayerOrder;
    // The layer starts clear and disabled; OnLoadSceneDone decides per scene whether it is drawn.
    endFade = 0;
    sr->set_enabled(false);
    MyEvent* hub = MyEvent::Instance();
    hub->GetMyData.Add(this, [this] { OnGetMyData(); });
    hub->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
}

void MyGlobalLight::Start() {
    if (darkSR) eachSceneLight[MyGlobal::Instance()->ActiveScene_Enum] = darkSR->color;
}

void MyGlobalLight::ChangeLight(bool addDark, int multiple) { Step((addDark ? stepA : -stepA) * multiple); }

void MyGlobalLight::ChangeSunLight(bool toNight) { Step(toNight ? NightShare() : -NightShare()); }

void MyGlobalLight::InitLight(bool toNight) {
    if (toNight) endFade += NightShare();
    FadeTo();
}

void MyGlobalLight::Step(float delta) {
    // With the default maxDark a step of 0.1 from 0.7 stops at 0.75, and a step of -0.05 from 0.02
    // stops at 0.
    endFade = std::clamp(endFade + delta, 0.0f, maxDark);
    FadeTo();
}

void MyGlobalLight::FadeTo() {
    // Two running fades would both write the alpha, so the earlier one is ended first.
    fadeTwen.Kill();
    if (darkSR) fadeTwen = eng::DOFade(darkSR.get(), endFade, kFadeSeconds);
}

void MyGlobalLight::SetLayerColor(const eng::Color& c) {
    if (darkSR) darkSR->color = c;
}

// With the default share of 0.05 * 6 = 0.3, a night alpha that lamps brought down to 0.1 is stored
// as -0.2; the next arrival at night returns to -0.2 + 0.3 = 0.1.
void MyGlobalLight::OnGetMyData() {
    if (!darkSR) return;
    // The scene being left is remembered without its night share.
    if (!DontDestory::isDay) SetLayerColor(eng::Color(0, 0, 0, darkSR->color.a - NightShare()));
    eachSceneLight[MyGlobal::Instance()->ActiveScene_Enum] = darkSR->color;
}

void MyGlobalLight::OnLoadSceneDone(SceneNameType scene) {
    if (!darkSR) return;
    const auto& hidden = MyGlobal::Instance()->unUseDayLightScenes;
    darkSR->set_enabled(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
    const auto known = eachSceneLight.find(scene);
    // A fade still running from the scene before would overwrite the loaded colour.
    fadeTwen.Kill();
    SetLayerColor(known != eachSceneLight.end() ? known->second : eng::Color(0, 0, 0, 0));
    // Later steps then start from this scene's darkness, not from the target of the scene before.
    endFade = darkSR->color.a;
    InitLight(!DontDestory::isDay);
}
