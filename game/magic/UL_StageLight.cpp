/*
 * Steps a lamp through its looks on each click while its light cone flickers. Two tweens share the
 * cone's colour: fadeTween, built in Awake and run while the lamp is enabled, moves the alpha, and
 * colorTween, rebuilt on a click, moves the rest. nowIndex selects both the sprite and the cone
 * colour, so the two lists run in parallel.
 */
#include "game/magic/UL_StageLight.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"

void UL_StageLight::Reflect(eng::FieldTable<UL_StageLight>& t) {
    t.Inherit<MyCollButton>();
    t.Field("sprs", &UL_StageLight::sprs)
        .Field("lightColors", &UL_StageLight::lightColors)
        .Field("nowIndex", &UL_StageLight::nowIndex);
}

void UL_StageLight::Awake() {
    SR.Reset(GetComponent<eng::SpriteRenderer>());
    // The search also returns the lamp's own renderer, so the first one on another object is taken
    // as the cone.
    for (eng::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
        if (sr->gameObject() != gameObject()) {
            lightSSR.Reset(sr);
            break;
        }
    // The first look's colour goes on before the flicker takes its alpha as the one to return to.
    if (lightSSR && static_cast<size_t>(nowIndex) < lightColors.size())
        lightSSR->color = lightColors[static_cast<size_t>(nowIndex)];
    // The random duration of one to two seconds per leg keeps several lamps from flickering in
    // step. The tween waits paused for OnEnable.
    if (lightSSR)
        fadeTween = eng::DOFade(lightSSR.get(), kFlickerAlpha, eng::Random::Range(1.0f, 2.0f))
                        .SetEase(eng::Ease::InOutSine)
                        .SetLoops(-1, eng::LoopType::Yoyo)
                        .Pause();
}

void UL_StageLight::OnEnable() { fadeTween.Play(); }

void UL_StageLight::OnDisable() { fadeTween.Pause(); }

void UL_StageLight::Start() {
    MyCollButton::Start();
    // Looks and colours are scene data; a lamp with fewer colours than looks keeps its cone colour.
    if (sprs.empty() || lightColors.size() < sprs.size())
        eng::Debug::LogError("UL_StageLight " + gameObject()->name() + ": " + std::to_string(sprs.size()) +
                             " looks and " + std::to_string(lightColors.size()) + " colours");
    ShowLook();
    OnPressClick.Add(this, [this] { SwitchLight(); });
}

void UL_StageLight::ShowLook() {
    // A negative nowIndex becomes a huge value in the cast and fails this test, just as one past
    // the end does.
    if (SR && static_cast<size_t>(nowIndex) < sprs.size()) SR->set_sprite(sprs[static_cast<size_t>(nowIndex)].sprite);
}

// Only red, green and blue move: the alpha belongs to the flicker.
void UL_StageLight::SwitchLight() {
    if (sprs.empty()) return;
    // With three looks, 2 wraps round to 0.
    nowIndex = (nowIndex + 1) % static_cast<int>(sprs.size());
    ShowLook();
    // A quick second click would otherwise leave two tweens pulling the cone towards different
    // colours.
    colorTween.Kill();
    if (!lightSSR || static_cast<size_t>(nowIndex) >= lightColors.size()) return;
    // The lambdas hold their own reference to the cone and test it, since the tween may outlast
    // it.
    eng::Ref<eng::SpriteRenderer> cone = lightSSR;
    // Starting from the cone's present colour lets an interrupted change carry on without a jump.
    colorTween = eng::Tweens::ToColor([cone] { return cone ? cone->color : eng::Color::White(); },
                                      [cone](const eng::Color& c) {
                                          if (cone) cone->color = c;
                                      },
                                      lightColors[static_cast<size_t>(nowIndex)], kColorSeconds, eng::TweenMask::RGB)
                     .SetTarget(cone.get());
}
