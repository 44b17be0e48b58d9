/*
 * Ties a sound and a particle effect to a press. Start subscribes PlayEffect to one source only,
 * the TouchItem before the button, so one press does not play it twice.
 */
#include "game/kit/DownPlayEffect.h"

#include "engine/core/GameObject.h"
#include "engine/data/DataMethods.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/TouchItem.h"

void DownPlayEffect::Start() {
    if (TouchItem* item = GetComponent<TouchItem>()) {
        item->MyOnTouchDown.Add(this, [this] { PlayEffect(); });
        return;
    }
    MyCollButton* button = GetComponent<MyCollButton>();
    if (!button) button = gameObject()->AddComponent<MyCollButton>();
    button->OnPressDown.Add(this, [this] { PlayEffect(); });
}

void DownPlayEffect::PlayEffect() {
    // Sound and particles are independent: either may be left unset and the other still plays.
    if (soundType != SoundType::none) AudioManager::Instance()->PlaySound(soundType);
    if (par) par->Play();
}

void DownPlayEffect::Reflect(eng::FieldTable<DownPlayEffect>& t) {
    t.Field("par", &DownPlayEffect::par).Field("soundType", &DownPlayEffect::soundType);
    eng::DataMethod(t, "PlayEffect", &DownPlayEffect::PlayEffect);
}
