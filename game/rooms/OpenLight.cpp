/*
 * Toggles the picture on the first child and passes the result to the scene's light. The picture's
 * active state is the only record of on or off.
 */
#include "game/rooms/OpenLight.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/MyGlobalLight.h"

void OpenLight::Start() {
    if (transform()->childCount() > 0)
        light_SR.Reset(transform()->GetChild(0)->gameObject()->GetComponent<eng::SpriteRenderer>());
    MyGlobalLight::Instance()->ChangeLight(!isOn(), 1);
    OnPressClick.Add(this, [this] { Switch(); });
}

bool OpenLight::isOn() const { return light_SR && light_SR->gameObject()->activeSelf(); }

void OpenLight::Switch() {
    AudioManager::Instance()->PlaySound(playSound == SoundType::none ? SoundType::light : playSound);
    if (light_SR) light_SR->gameObject()->SetActive(!isOn());
    // Read after the flip above, so a lamp just lit passes false and one just put out passes true.
    MyGlobalLight::Instance()->ChangeLight(!isOn(), 1);
}

void OpenLight::Reflect(eng::FieldTable<OpenLight>& t) {
    t.Inherit<MyCollButton>().Field("playSound", &OpenLight::playSound);
}
