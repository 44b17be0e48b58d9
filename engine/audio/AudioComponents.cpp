/*
 * Registers the clip loader along with the source and listener components, so one call sets up
 * both.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"

namespace eng {

void RegisterAudioComponents(ComponentRegistry& r) {
    AudioClipLoader::RegisterResourceLoader();
    r.Register<AudioSource>("AudioSource");
    r.Register<AudioListener>("AudioListener");
}

}  // namespace eng
