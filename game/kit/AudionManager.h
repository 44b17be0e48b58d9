#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A list of audio sources kept on one object, for props that hold a sound of their own to play
// later. It plays nothing itself.
class AudionManager : public eng::MonoBehaviour {
public:
    // The one instance; the first call makes an object "AudionManager" that carries it.
    static AudionManager* GetInstance();

    // A new source with clip on the manager's object, kept in the list.
    eng::AudioSource* AddSound(std::shared_ptr<eng::AudioClip> clip);
    // Takes the source off the list; the source itself stays.
    void RemoveScound(eng::AudioSource* source);
    void ChangeClip(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip);
    const std::vector<eng::Ref<eng::AudioSource>>& GetSoundPoolList() const { return SoundPoolList; }

    static void Reflect(eng::FieldTable<AudionManager>&) {}

private:
    std::vector<eng::Ref<eng::AudioSource>> SoundPoolList;
    static eng::Ref<AudionManager> _instance;
};
