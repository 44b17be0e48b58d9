/*
 * Chooses which music a scene plays from a stack of pushed sounds above a default. Start settles
 * the default and subscribes to CloseLoading, and that handler brings the right music back after a
 * switch. AddMusicSound and RemoveMusicSound change the stack and start the resulting music at
 * once.
 */
#include "game/interaction/SceneMusicGlobal.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/DontDestory.h"

void SceneMusicGlobal::Reflect(eng::FieldTable<SceneMusicGlobal>& t) {
    t.Field("defSoundBg", &SceneMusicGlobal::defSoundBg);
    t.Field("nowSceneType", &SceneMusicGlobal::nowSceneType);
}

SceneMusicGlobal* SceneMusicGlobal::Instance() {
    // The search runs only while nothing is cached; OnDisable clears the cache so that the next
    // call looks again.
    if (!instance_) instance_.Reset(eng::FindObjectOfType<SceneMusicGlobal>());
    return instance_.get();
}

void SceneMusicGlobal::OnDisable() {
    if (instance_ == this) instance_.Reset();
    // Band parts left playing stop with the room; their mute must not silence every other room.
    if (allYueqi.empty()) return;
    allYueqi.clear();
    if (eng::AudioSource* music = AudioManager::Instance()->musicAudioSource.get()) music->set_enabled(true);
}

void SceneMusicGlobal::Start() {
    nowSceneType = MyGlobal::Instance()->ActiveScene_Enum;
    if (defSoundBg == SoundType::none) {
        // The name is built from the scene's enum name, so SelectRoom looks for SelectRoom_Bg.
        const std::string music = eng::EnumName(nowSceneType) + "_Bg";
        if (!eng::TryParseEnum(music, defSoundBg))
            eng::Debug::LogWarning("SceneMusicGlobal on " + gameObject()->name() + ": no music " + music +
                                   "; the scene falls silent when its stack empties");
    }
    MyEvent::Instance()->CloseLoading.Add(this, [this](SceneNameType scene) { OnCloseLoading(scene); });
}

// The order matters when both tests hold: the default starts first, and the newest pushed sound
// then replaces it.
void SceneMusicGlobal::OnCloseLoading(SceneNameType scene) {
    // A switch into the same scene: its own music again.
    if (nowSceneType == DontDestory::Instance()->lastSceneName &&
        nowSceneType == MyGlobal::Instance()->ActiveScene_Enum)
        AudioManager::Instance()->PlayMusic(defSoundBg, true);
    // Coming back: pushed music goes back on top of the scene music the arrival has just set.
    if (scene == nowSceneType && !musicSounds.empty()) AudioManager::Instance()->PlayMusic(musicSounds.back(), true);
}

void SceneMusicGlobal::AddMusicSound(SoundType sound) {
    // A sound already in the stack keeps its place and is only played again.
    if (std::find(musicSounds.begin(), musicSounds.end(), sound) == musicSounds.end()) musicSounds.push_back(sound);
    AudioManager::Instance()->PlayMusic(sound, true);
}

// With A and then B pushed, removing B plays A, and removing A as well brings back defSoundBg.
void SceneMusicGlobal::RemoveMusicSound(SoundType sound) {
    std::erase(musicSounds, sound);
    AudioManager::Instance()->PlayMusic(musicSounds.empty() ? defSoundBg : musicSounds.back(), true);
}
