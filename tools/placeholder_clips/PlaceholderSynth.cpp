#include "tools/placeholder_clips/PlaceholderSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
// Effect lengths are whole steps of 20 ms (441 frames at 22050 Hz), so the manifest reads plainly.
constexpr double kLengthStep = 0.02;

uint64_t Hash(std::string_view s) {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A small deterministic generator for noise and note choices.
class Lcg {
public:
    explicit Lcg(uint64_t seed) : state_(seed | 1) {}
    uint32_t Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state_ >> 33);
    }
    double Unit() { return Next() / 2147483648.0 - 1.0; }  // [-1, 1)

private:
    uint64_t state_;
};

int16_t ToPcm(double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); }

// Short attack, decay towards the end, and a fade at both ends so the clip never clicks.
double Envelope(double t, double length, double decay) {
    const double fade = 0.005;
    double e = std::exp(-decay * t / length);
    e *= std::min({1.0, t / fade, (length - t) / fade});
    return std::max(e, 0.0);
}

}  // namespace

PlaceholderClip PlaceholderSynth::Effect(std::string_view name) {
    const uint64_t h = Hash(name);
    const double length = kLengthStep * (10 + static_cast<int>(h % 36));   // 0.2 .. 0.9 s
    const int kind = static_cast<int>((h >> 12) % 4);
    const double base = 220 * std::pow(2.0, static_cast<double>((h >> 20) % 24) / 12);  // 220 .. 831 Hz
    const bool rising = (h >> 30) & 1;
    Lcg noise(h);
    PlaceholderClip clip{{}, kEffectFrequency};
    const int frames = static_cast<int>(std::lround(length * kEffectFrequency));
    clip.samples.resize(static_cast<size_t>(frames));
    double phase = 0, low = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kEffectFrequency;
        const double u = t / length;
        double v = 0;
        switch (kind) {
            case 0:  // a plain tone with an octave above it
                v = std::sin(kTau * base * t) + 0.3 * std::sin(kTau * 2 * base * t);
                break;
            case 1:  // a sweep over an octave
                phase += kTau * base * (rising ? 1 + u : 2 - u) / kEffectFrequency;
                v = std::sin(phase);
                break;
            case 2:  // noise, softened by a one-pole low-pass whose cut-off follows the base note
                low += (noise.Unit() - low) * std::min(1.0, base / 2000);
                v = 2.5 * low;
                break;
            default:  // two soft square notes, the second a fifth up
                v = std::sin(kTau * (u < 0.5 ? base : base * 1.5) * t) > 0 ? 0.6 : -0.6;
                break;
        }
        clip.samples[static_cast<size_t>(i)] = ToPcm(0.45 * v * Envelope(t, length, kind == 2 ? 5 : 3));
    }
    return clip;
}

PlaceholderClip PlaceholderSynth::Music(std::string_view name) {
    static constexpr double kScale[] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3, 2.0};  // pentatonic + octave
    const uint64_t h = Hash(name);
    const double root = 196 * std::pow(2.0, static_cast<double>(h % 7) / 12);
    // Beats are whole multiples of 40 ms (441 frames), so the loop length is exact.
    const double beat = 0.24 + 0.04 * static_cast<double>((h >> 8) % 3);  // 0.24 .. 0.32 s
    const int beats = 12 + 4 * static_cast<int>((h >> 16) % 2);          // 2.9 .. 5.1 s
    Lcg choice(h);
    PlaceholderClip clip{{}, kMusicFrequency};
    const int beatFrames = static_cast<int>(std::lround(beat * kMusicFrequency));
    clip.samples.reserve(static_cast<size_t>(beatFrames) * beats);
    for (int b = 0; b < beats; ++b) {
        // Every note starts and ends silent inside its beat, so the loop joins without a click.
        const double note = root * kScale[choice.Next() % 6] * (b % 4 == 0 ? 0.5 : 1.0);
        for (int i = 0; i < beatFrames; ++i) {
            const double t = static_cast<double>(i) / kMusicFrequency;
            const double v = std::sin(kTau * note * t) + 0.25 * std::sin(kTau * 3 * note * t);
            clip.samples.push_back(ToPcm(0.3 * v * Envelope(t, beat, 2.5)));
        }
    }
    return clip;
}

}  // namespace tools
