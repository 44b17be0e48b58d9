#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

// Writes 16-bit PCM mono WAV files.
class WavFile {
public:
    static bool WriteMono16(const std::filesystem::path& file, const std::vector<int16_t>& samples, int frequency);
};

}  // namespace tools
