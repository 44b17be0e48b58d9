#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"
#include "game/interaction/MyCollButton.h"

// A tap plays the next animation of the list once and then the prop returns to its idle loop;
// the next tap counts only after that.
class PlayAnimRandomReturn_Click : public MyCollButton {
public:
    std::vector<std::string> animNames;
    bool isPlayInOrder = true;
    int nowPlayIndex = 0;
    std::vector<SoundType> soundType;
    float delayAudio = 0;
    eng::Ref<eng::Armature> UAC;
    // The armature's animation on the first frame: the idle loop to return to.
    std::string startAnimName;

    void Start() override;
    void PlayDBAmin();

    static void Reflect(eng::FieldTable<PlayAnimRandomReturn_Click>& t);

private:
    void OnComplete(const eng::AnimationEvent& e);
};
