#include "tools/placeholder_clips/WavFile.h"

#include <fstream>

namespace tools {
namespace {

// WAV fields are little-endian whatever the machine.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WavFile::WriteMono16(const std::filesystem::path& file, const std::vector<int16_t>& samples, int frequency) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);                                  // fmt chunk size
    Put(out, 1, 2);                                   // PCM
    Put(out, 1, 2);                                   // channels
    Put(out, static_cast<uint32_t>(frequency), 4);
    Put(out, static_cast<uint32_t>(frequency) * 2, 4);  // bytes per second
    Put(out, 2, 2);                                   // bytes per frame
    Put(out, 16, 2);                                  // bits per sample
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (int16_t s : samples) Put(out, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(out);
}

}  // namespace tools
