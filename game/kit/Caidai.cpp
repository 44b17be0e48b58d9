/*
 * Uses index as the count of streamers popped this round, with the sound played on each tap, even
 * for an empty list.
 */
#include "game/kit/Caidai.h"

#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/kit/OwnButton.h"
#include "game/interaction/MyCollButton.h"

void Caidai::Start() {
    collButton.Reset(OwnButton(*this, false));
    if (collButton) collButton->OnPressClick.Add(this, [this] { Pop(); });
}

void Caidai::Pop() {
    AudioManager::Instance()->PlaySound(SoundType::lihua);
    const int n = static_cast<int>(allpartic.size());
    // With three streamers, taps one to three play 0, 1 and 2, and the fourth plays all. An unset
    // entry still uses up its tap.
    if (index < n) {
        if (auto& p = allpartic[static_cast<size_t>(index)]) p->Play();
        ++index;
        return;
    }
    for (auto& p : allpartic)
        if (p) p->Play();
    index = 0;
}
