/*
 * Plays this object's music or gives it up on a tap, keeping a count in the shared
 * SceneMusicGlobal of how many such sources are on. The first child's active state tells which way
 * the tap goes; it is read here, not changed.
 */
#include "game/rooms/ClickChangeBg.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/rooms/RoomMusic.h"

void ClickChangeBg::Start() {
    collButton.Reset(GetComponent<MyCollButton>());
    if (collButton) collButton->OnPressClick.Add(this, [this] { OnClick(); });
}

void ClickChangeBg::OnClick() {
    SceneMusicGlobal* music = SceneMusicGlobal::Instance();
    if (!music || transform()->childCount() == 0) return;
    eng::Debug::Log(music->gameObject()->name());
    const bool wasOn = transform()->GetChild(0)->gameObject()->activeSelf();
    if (wasOn) {
        music->bgmusic -= 1;
        // The room's music returns only with the last source: going from 2 to 1 leaves the music
        // alone, from 1 to 0 brings it back.
        if (music->bgmusic == 0) AudioManager::Instance()->PlayMusic(RoomMusic());
        return;
    }
    music->bgmusic += 1;
    AudioManager::Instance()->PlayMusic(soundType);
}

void ClickChangeBg::Reflect(eng::FieldTable<ClickChangeBg>& t) { t.Field("soundType", &ClickChangeBg::soundType); }
