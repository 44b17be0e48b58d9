/*
 * Each tap runs one of two timed tween sequences over a glow sprite, a beam and a row of wings,
 * and isShow says which one comes next. Start must run first: it records the wings' resting widths
 * and hides the parts, and SwitchOn later opens the wings to those widths. The tap handler locks
 * the button before either sequence starts, and the sequence itself has to unlock it.
 */
#include "game/magic/DG_LightShield.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"

namespace {
const eng::Vector3 kBeamOff{0.3f, 0, 0};
void Show(eng::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

void DG_LightShield::Start() {
    // A missing wing still gets an entry, 1, so that index i means the same wing in both lists
    // when SwitchOn reads them.
    for (const eng::Ref<eng::Transform>& wing : hintWingTfs) wingTfsStartScaleX.push_back(wing ? wing->localScale().x : 1);
    if (shieldBtn) shieldBtn->OnPressClick.Add(this, [this] { ShieldBtnClick(); });
    if (lightShield) lightShield->gameObject()->SetActive(false);
    Show(lightPar.get(), false);
    for (const eng::Ref<eng::Transform>& wing : hintWingTfs) Show(wing.get(), false);
}

void DG_LightShield::ShieldBtnClick() {
    if (shieldBtn) shieldBtn->canClick = false;
    if (isShow) SwitchOff();
    else SwitchOn();
    isShow = !isShow;
}

void DG_LightShield::SwitchOn() {
    if (lightShield) {
        lightShield->color.a = 0;
        lightShield->gameObject()->SetActive(true);
        eng::DOFade(lightShield.get(), 1, 0.8f);
    }
    if (lightPar) {
        lightPar->set_localScale(kBeamOff);
        Show(lightPar.get(), true);
        eng::DOScale(lightPar.get(), eng::Vector3(1, 1, 1), 1).SetDelay(0.3f);
    }
    for (size_t i = 0; i < hintWingTfs.size(); ++i) {
        eng::Transform* wing = hintWingTfs[i].get();
        if (!wing) continue;
        wing->set_localScale({0, 1, 1});
        Show(wing, true);
        // The wings start last, at 1 s, and take 0.5 s, so they finish at 1.5 s, the moment
        // kOnLock frees the button; a change to these times needs kOnLock changed too.
        eng::DOScaleX(wing, wingTfsStartScaleX[i], 0.5f).SetDelay(1);
    }
    eng::Ref<MyCollButton> button = shieldBtn;
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [button] {
            if (button) button->canClick = true;
        },
        kOnLock));
}

void DG_LightShield::SwitchOff() {
    for (const eng::Ref<eng::Transform>& wing : hintWingTfs) {
        if (!wing) continue;
        Show(wing.get(), true);
        eng::Ref<eng::Transform> w = wing;
        eng::DOScaleX(wing.get(), 0, 0.5f).OnComplete([w] { Show(w.get(), false); });
    }
    if (lightPar) {
        eng::Ref<eng::Transform> beam = lightPar;
        eng::DOScale(lightPar.get(), kBeamOff, 1).SetDelay(0.3f).OnComplete([beam] { Show(beam.get(), false); });
    }
    eng::Ref<MyCollButton> button = shieldBtn;
    if (!lightShield) {
        if (button) button->canClick = true;
        return;
    }
    eng::Ref<eng::SpriteRenderer> glow = lightShield;
    // The glow goes last: 0.8 s of waiting and 0.8 s of fading end at 1.6 s, after the wings (0.5
    // s) and the beam (0.3 + 1 = 1.3 s), so its completion can unlock the button.
    eng::DOFade(lightShield.get(), 0, 0.8f).SetDelay(0.8f).OnComplete([glow, button] {
        if (glow) glow->gameObject()->SetActive(false);
        if (button) button->canClick = true;
    });
}

void DG_LightShield::Reflect(eng::FieldTable<DG_LightShield>& t) {
    t.Field("shieldBtn", &DG_LightShield::shieldBtn)
        .Field("lightShield", &DG_LightShield::lightShield)
        .Field("lightPar", &DG_LightShield::lightPar)
        .Field("hintWingTfs", &DG_LightShield::hintWingTfs);
}
