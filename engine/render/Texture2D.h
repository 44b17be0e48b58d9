#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

// A texture with its pixels in memory, RGBA 8 bits a channel, row 0 at the BOTTOM (as texel
// coordinates go up). SetPixel changes memory; Apply hands the change to the backend.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height);

    // A texture of an image file (PNG, JPG, ...); nullptr and a log line when it cannot be read.
    static std::shared_ptr<Texture2D> LoadFile(const std::filesystem::path& file);
    // A texture decoded from encoded image bytes (PNG, JPG).
    static std::shared_ptr<Texture2D> FromBytes(const uint8_t* data, size_t size);

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Bottom-left origin block of width*height colours, row by row.
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);
    // Makes the last changes visible to drawing.
    void Apply() { ++revision_; }
    // Replaces size and pixels with a decoded image; false (texture unchanged) when bytes are bad.
    bool LoadImage(const uint8_t* data, size_t size);
    bool LoadImage(const std::vector<uint8_t>& bytes) { return LoadImage(bytes.data(), bytes.size()); }
    void Reinitialize(int width, int height);

    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;
    // Writes a PNG file; false and a log line on failure.
    bool SavePNG(const std::filesystem::path& file) const;

    // The same shape in white (alpha kept), for effects that paint a colour over a sprite; made
    // on first use and again after the pixels change.
    const Texture2D* Silhouette() const;

    // Raw RGBA bytes, bottom row first.
    const std::vector<uint8_t>& rawData() const { return pixels_; }
    std::vector<uint8_t>& rawData() { return pixels_; }

private:
    std::vector<uint8_t> pixels_;
    mutable std::unique_ptr<Texture2D> silhouette_;
    mutable uint64_t silhouetteRevision_ = 0;
};

}  // namespace eng
