/*
 * Builds clips either from decoded samples, whose size gives the frame count, or as silent ones
 * that carry only a length.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(std::max(channels, 1)),
      frequency_(std::max(frequency, 1)) {
    // Seven samples in two channels give 3 frames, and the resize then cuts the data to 6 samples.
    frames_ = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
    data_.resize(static_cast<size_t>(frames_) * channels_);  // drop a trailing partial frame
}

AudioClip::AudioClip(std::string name, int frames, int frequency)
    : name_(std::move(name)), frames_(frames), frequency_(frequency) {}

std::shared_ptr<AudioClip> AudioClip::Silent(std::string name, float lengthSeconds, int frequency) {
    // Clamped here because the private constructor stores the rate unchecked and length() divides
    // by it.
    frequency = std::max(frequency, 1);
    int frames = static_cast<int>(std::lround(std::max(lengthSeconds, 0.0f) * static_cast<float>(frequency)));
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frames, frequency));
}

}  // namespace eng
