#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/framework/SceneNameType.h"

// A scene's music stack: props such as an instrument in a doll's hand push their music while they
// play and take it out when they stop; the scene's own music (defSoundBg) comes back when the
// stack is empty. The stack lives as long as the scene object, across visits.
class SceneMusicGlobal : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<SceneMusicGlobal>& t);

    // Pushed music, newest last.
    std::vector<SoundType> musicSounds;
    // The scene's own music; `none` becomes "<scene>_Bg" on the first frame where there is one.
    SoundType defSoundBg = SoundType::none;
    SceneNameType nowSceneType = SceneNameType::None;
    // How many music switches of the scene are on; the room's music comes back when none is.
    int bgmusic = 0;
    // The pooled players of the band parts playing in the scene now.
    std::vector<eng::Ref<AudioSourceItem>> allYueqi;

    // The keeper of the scene shown now, or null when that scene has none.
    static SceneMusicGlobal* Instance();

    void AddMusicSound(SoundType sound);
    // Plays the newest remaining entry, or defSoundBg, even when `sound` was not in the stack.
    void RemoveMusicSound(SoundType sound);

    void Start() override;
    void OnDisable() override;

private:
    void OnCloseLoading(SceneNameType scene);

    static inline eng::Ref<SceneMusicGlobal> instance_;
};
