#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>

namespace eng {

struct ImageSize {
    int width = 0;
    int height = 0;
};

// Images larger than this on a side are not loaded: decoding one takes width x height x 4 bytes
// whatever the file's size, and no texture the renderer can draw is that large.
constexpr int kMaxImageSide = 8192;

// The size a PNG or JPEG file announces in its header, read before anything is decoded; nullopt
// for other formats and for headers too short to tell.
std::optional<ImageSize> ReadImageSize(const uint8_t* data, size_t size);

}  // namespace eng
