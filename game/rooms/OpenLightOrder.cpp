/*
 * Sends both the starting state and later taps through one routine that walks lightObjs in order
 * and blocks taps meanwhile.
 */
#include "game/rooms/OpenLightOrder.h"

#include "engine/core/FieldTable.h"
#include "engine/time/Waits.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CoroutineUtils.h"
#include "game/interaction/MyGlobalLight.h"

void OpenLightOrder::Start() {
    CoroutineUtils::StartCoroutine_z(SwitchLights(this, isLighting, 0));
    OnPressClick.Add(this, [this] { Switch(); });
}

void OpenLightOrder::Switch() {
    AudioManager::Instance()->PlaySound(SoundType::light);
    isLighting = !isLighting;
    CoroutineUtils::StartCoroutine_z(SwitchLights(this, isLighting, spacing));
    // The scene's light changes at once, without waiting for the chain. With 5 lights 0.2 s apart,
    // the last switches 0.8 s after the tap, and taps count again at 1.0 s.
    MyGlobalLight::Instance()->ChangeLight(!isLighting, 1);
}

eng::Routine OpenLightOrder::SwitchLights(eng::Ref<OpenLightOrder> self, bool on, float spacing) {
    if (!self) co_return;
    self->canClick = false;
    const size_t count = self->lightObjs.size();
    for (size_t i = 0; i < count; ++i) {
        // The component may be destroyed during a wait, so self is tested again before each use.
        if (!self) co_return;
        if (eng::GameObject* light = self->lightObjs[i].get()) light->SetActive(on);
        co_await eng::WaitForSeconds(spacing);
    }
    if (self) self->canClick = true;
}

void OpenLightOrder::Reflect(eng::FieldTable<OpenLightOrder>& t) {
    t.Inherit<MyCollButton>()
        .Field("isLighting", &OpenLightOrder::isLighting)
        .Field("spacing", &OpenLightOrder::spacing)
        .Field("lightObjs", &OpenLightOrder::lightObjs);
}
