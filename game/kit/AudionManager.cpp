/*
 * Creates the manager on first use and puts each added source on its object as a component.
 * SoundPoolList holds references to those components, and the pointer AddSound returns is the
 * caller's key for ChangeClip and RemoveScound.
 */
#include "game/kit/AudionManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"

eng::Ref<AudionManager> AudionManager::_instance;

AudionManager* AudionManager::GetInstance() {
    if (!_instance) _instance.Reset(eng::GameObject::Create("AudionManager")->AddComponent<AudionManager>());
    return _instance.get();
}

eng::AudioSource* AudionManager::AddSound(std::shared_ptr<eng::AudioClip> clip) {
    auto* source = gameObject()->AddComponent<eng::AudioSource>();
    source->set_clip(std::move(clip));
    SoundPoolList.emplace_back(source);
    return source;
}

void AudionManager::RemoveScound(eng::AudioSource* source) {
    // Matches by address; a source that is not in the list, or was already removed, changes
    // nothing.
    std::erase_if(SoundPoolList, [source](const auto& s) { return s.get() == source; });
}

void AudionManager::ChangeClip(eng::AudioSource* source, std::shared_ptr<eng::AudioClip> clip) {
    if (source) source->set_clip(std::move(clip));
}
