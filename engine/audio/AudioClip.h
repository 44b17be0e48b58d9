#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Decoded sound: interleaved float samples in [-1, 1]. A silent clip (a manifest entry whose file
// is missing) has a length but no samples, so it costs no memory.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
    static std::shared_ptr<AudioClip> Silent(std::string name, float lengthSeconds, int frequency = 22050);

    const std::string& name() const { return name_; }
    // Frames per channel.
    int samples() const { return frames_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    bool isSilent() const { return data_.empty(); }
    const std::vector<float>& data() const { return data_; }

    // The sample of one channel at a whole frame; 0 for silent clips and out-of-range frames.
    float Sample(int frame, int channel) const {
        if (data_.empty() || frame < 0 || frame >= frames_) return 0;
        return data_[static_cast<size_t>(frame) * channels_ + channel];
    }

private:
    AudioClip(std::string name, int frames, int frequency);
    std::string name_;
    std::vector<float> data_;
    int frames_ = 0;
    int channels_ = 1;
    int frequency_ = 22050;
};

}  // namespace eng
