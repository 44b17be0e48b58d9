#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace tools {

// A short sound made up from a clip's name, so every name sounds different and the same name
// always sounds the same. Effects are single tones, sweeps, noise bursts or two-note blips;
// music is a seamless loop of pentatonic notes.
struct PlaceholderClip {
    std::vector<int16_t> samples;  // mono
    int frequency;
    double length() const { return static_cast<double>(samples.size()) / frequency; }
};

class PlaceholderSynth {
public:
    static constexpr int kEffectFrequency = 22050;
    // Music is long, so it is kept at a lower rate to keep the clip set small.
    static constexpr int kMusicFrequency = 11025;

    static PlaceholderClip Effect(std::string_view name);
    static PlaceholderClip Music(std::string_view name);
};

}  // namespace tools
