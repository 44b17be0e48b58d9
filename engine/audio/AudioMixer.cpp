/*
 * Mixes the main voice of every source slot and a shared list of one-shots into one output buffer.
 * Mix and Advance are two ways to drive the same voices, one producing sound and the other only
 * moving time, and both step through Move so that looping and ending are decided in one place. A
 * voice that ends is only marked Stopped; ReleaseFinished later erases ended one-shots and lets go
 * of their clips.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

AudioMixer::AudioMixer(int outputFrequency, int outputChannels)
    : frequency_(std::max(outputFrequency, 1)), channels_(std::max(outputChannels, 1)) {
    oneShots_.reserve(32);
}

// An id is an index into slots_, so it stays valid when the vector grows. Ids of removed sources
// are handed out again.
int AudioMixer::AddSource() {
    int id;
    if (!freeSlots_.empty()) {
        id = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        id = static_cast<int>(slots_.size());
        slots_.emplace_back();
    }
    slots_[id] = Slot{};
    slots_[id].inUse = true;
    return id;
}

void AudioMixer::RemoveSource(int id) {
    Stop(id);
    slots_[id] = Slot{};
    freeSlots_.push_back(id);
    // The one-shots that Stop has just marked must go before the id is reused, or they would count
    // as belonging to the next source.
    ReleaseFinished();
}

void AudioMixer::SetClip(int id, std::shared_ptr<const AudioClip> clip) {
    Voice& v = slots_[id].main;
    v.clip = std::move(clip);
    v.state = State::Stopped;
    v.position = 0;
}

void AudioMixer::Play(int id) {
    Voice& v = slots_[id].main;
    if (!v.clip) return;
    if (v.state != State::Stopped) v.position = 0;
    v.state = State::Playing;
}

void AudioMixer::Pause(int id) {
    Voice& v = slots_[id].main;
    if (v.state == State::Playing) v.state = State::Paused;
}

void AudioMixer::UnPause(int id) {
    Voice& v = slots_[id].main;
    if (v.state == State::Paused) v.state = State::Playing;
}

void AudioMixer::Stop(int id) {
    Voice& v = slots_[id].main;
    v.state = State::Stopped;
    v.position = 0;
    for (Voice& shot : oneShots_)
        if (shot.source == id) shot.state = State::Stopped;
}

void AudioMixer::PlayOneShot(int id, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    Voice shot;
    shot.clip = std::move(clip);
    shot.state = State::Playing;
    shot.source = id;
    shot.volumeScale = volumeScale;
    oneShots_.push_back(std::move(shot));
}

int AudioMixer::OneShotCount(int id) const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [id](const Voice& v) {
        return v.source == id && v.state == State::Playing;
    }));
}

double AudioMixer::Time(int id) const {
    const Voice& v = slots_[id].main;
    return v.clip ? v.position / v.clip->frequency() : 0.0;
}

void AudioMixer::SetTime(int id, double seconds) {
    Voice& v = slots_[id].main;
    if (!v.clip) return;
    const double frames = v.clip->samples();
    // Stays on a real frame: a clip of 100 frames clamps to 99, and an empty one to 0.
    v.position = std::clamp(seconds * v.clip->frequency(), 0.0, std::max(frames - 1, 0.0));
}

double AudioMixer::Step(const Voice& v, const Params& p) const {
    // A 22050 Hz clip on a 44100 Hz output moves 0.5 frames at pitch 1 and 1 frame at pitch 2. A
    // negative pitch counts as 0, so the voice holds its place.
    return static_cast<double>(v.clip->frequency()) * std::max(p.pitch, 0.0f) / frequency_;
}

void AudioMixer::Move(Voice& v, double frames, bool loop) {
    v.position += frames;
    const double length = v.clip->samples();
    if (v.position < length) return;
    if (loop && length > 0) {
        // Keeps the overshoot so that loops don't drift: with 100 frames, 100.5 becomes 0.5. The
        // length test above keeps an empty clip away from fmod by zero.
        v.position = std::fmod(v.position, length);
    } else {
        v.state = State::Stopped;
        v.position = 0;
    }
}

void AudioMixer::Advance(double seconds) {
    const double outputFrames = seconds * frequency_;
    for (Slot& s : slots_)
        if (s.main.state == State::Playing) Move(s.main, outputFrames * Step(s.main, s.params), s.params.loop);
    // One-shots take pitch, volume and mute from their owner and wait while its main voice is
    // paused.
    for (Voice& shot : oneShots_) {
        const Slot& owner = slots_[shot.source];
        if (shot.state == State::Playing && owner.main.state != State::Paused)
            Move(shot, outputFrames * Step(shot, owner.params), false);
    }
}

float AudioMixer::Gain(const Voice& v, const Params& p) const {
    return p.mute ? 0.0f : master_ * p.volume * v.volumeScale;
}

void AudioMixer::MixVoice(Voice& v, const Params& p, float gain, float* out, int frames) const {
    const AudioClip& clip = *v.clip;
    const double step = Step(v, p);
    // With nothing to hear, the voice moves over the whole buffer in one go, so a muted or silent
    // clip still keeps time and ends when it should.
    if (gain == 0 || clip.isSilent() || step <= 0) {
        Move(v, step * frames, p.loop);
        return;
    }
    const int clipChannels = clip.channels();
    const int last = clip.samples() - 1;
    // A voice that ends partway leaves the rest of the buffer to the other voices.
    for (int i = 0; i < frames && v.state == State::Playing; ++i) {
        const int frame = static_cast<int>(v.position);
        const float t = static_cast<float>(v.position - frame);
        // The last frame blends into frame 0 when looping, which hides the seam. Otherwise next
        // lies past the end, where Sample gives 0, and the sound fades out over that frame.
        const int next = frame < last ? frame + 1 : (p.loop ? 0 : frame + 1);
        for (int c = 0; c < channels_; ++c) {
            float s;
            // Mono output averages the clip's channels, so the result stays within the range of
            // the samples.
            if (channels_ == 1 && clipChannels > 1) {
                s = 0;
                for (int k = 0; k < clipChannels; ++k)
                    s += std::lerp(clip.Sample(frame, k), clip.Sample(next, k), t);
                s /= static_cast<float>(clipChannels);
            } else {
                // A mono clip feeds every output channel, and clip channels beyond the output's
                // are not heard.
                const int k = std::min(c, clipChannels - 1);
                s = std::lerp(clip.Sample(frame, k), clip.Sample(next, k), t);
            }
            out[i * channels_ + c] += s * gain;
        }
        Move(v, step, p.loop);
    }
}

void AudioMixer::Mix(float* out, int frames) {
    // MixVoice adds to the buffer, so it has to start at zero.
    std::memset(out, 0, sizeof(float) * static_cast<size_t>(frames) * channels_);
    for (Slot& s : slots_)
        if (s.main.state == State::Playing) MixVoice(s.main, s.params, Gain(s.main, s.params), out, frames);
    for (Voice& shot : oneShots_) {
        const Slot& owner = slots_[shot.source];
        if (shot.state == State::Playing && owner.main.state != State::Paused)
            MixVoice(shot, owner.params, Gain(shot, owner.params), out, frames);
    }
    // Several loud voices can sum past 1, so the limit is applied once, after all of them are in.
    for (int i = 0; i < frames * channels_; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    framesMixed_ += static_cast<uint64_t>(frames);
}

void AudioMixer::ReleaseFinished() {
    std::erase_if(oneShots_, [](const Voice& v) { return v.state == State::Stopped; });
}

}  // namespace eng
