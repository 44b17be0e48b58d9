#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"

// Each tap starts the next animation of the list (in order or at random) with one of its sounds.
class PlayAnimRandom_Click : public eng::MonoBehaviour {
public:
    static constexpr float kFadeIn = 0.2f;

    std::vector<std::string> animNames;
    bool isPlayInOrder = true;
    // The index played last.
    int nowPlayIndex = 0;
    std::vector<SoundType> soundType;
    float delayAudio = 0;
    eng::Ref<eng::Armature> UAC;
    eng::Event<> onTargetAnimPlay;

    void Start() override;
    void PlayDBAmin();

    static void Reflect(eng::FieldTable<PlayAnimRandom_Click>& t);
};
