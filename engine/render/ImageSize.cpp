#include "engine/render/ImageSize.h"

#include <cstring>

namespace eng {

namespace {

uint32_t BigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

int ClampedSide(uint32_t v) { return v > 0x7fffffffu ? 0x7fffffff : static_cast<int>(v); }

std::optional<ImageSize> PngSize(const uint8_t* data, size_t size) {
    static constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, then the IHDR chunk: length, "IHDR", width, height.
    if (size < 24 || std::memcmp(data, kSignature, sizeof kSignature) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return ImageSize{ClampedSide(BigEndian(data + 16, 4)), ClampedSide(BigEndian(data + 20, 4))};
}

// Start-of-frame markers hold the size; C4 (Huffman tables), C8 and CC (arithmetic coding) share
// their range without being frames.
bool IsFrameMarker(uint8_t m) { return m >= 0xc0 && m <= 0xcf && m != 0xc4 && m != 0xc8 && m != 0xcc; }

std::optional<ImageSize> JpegSize(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xff || data[1] != 0xd8) return std::nullopt;
    size_t pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xff) return std::nullopt;
        const uint8_t marker = data[pos + 1];
        if (marker == 0xff) {
            ++pos;  // fill byte
            continue;
        }
        const size_t length = BigEndian(data + pos + 2, 2);
        if (IsFrameMarker(marker)) {
            // Length, precision, height, width.
            if (pos + 9 > size) return std::nullopt;
            return ImageSize{static_cast<int>(BigEndian(data + pos + 7, 2)), static_cast<int>(BigEndian(data + pos + 5, 2))};
        }
        if (length < 2) return std::nullopt;
        pos += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(const uint8_t* data, size_t size) {
    if (!data) return std::nullopt;
    if (auto png = PngSize(data, size)) return png;
    return JpegSize(data, size);
}

}  // namespace eng
