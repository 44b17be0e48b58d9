#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"
#include "game/interaction/Vessel.h"

// The lab's band stage: while a doll stands on it the band plays, extra objects show and the scene
// plays the stage's music; the last doll to leave stops it all.
class UL_MusicVessel : public Vessel {
public:
    static constexpr float kFadeSeconds = 0.2f;

    SoundType soundType = SoundType::none;
    // Shown while the band plays; empty entries are skipped.
    std::vector<eng::Ref<eng::GameObject>> showedObjs;
    eng::Ref<eng::Armature> UAC;
    std::string idleName;
    std::string musicName;

    void Start() override;
    bool IsPlaying() const { return playing_; }

    static void Reflect(eng::FieldTable<UL_MusicVessel>& t);

private:
    int DollCount() const;
    void SetPlaying(bool on);
    void ChildRemoved();

    bool playing_ = false;
};
