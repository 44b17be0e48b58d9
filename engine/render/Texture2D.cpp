/*
 * Holds an image as RGBA bytes and converts it to and from PNG and JPEG through SDL. Rows are
 * stored bottom first while SDL surfaces are top first, so each load and each save flips them
 * once. Files and byte buffers both pass through Decode, which limits the size before
 * SurfaceToPixels fills the texture. LoadImage and Reinitialize raise revision_, which Silhouette
 * compares to decide whether its cached copy is out of date; SetPixel and SetPixels leave
 * revision_ alone.
 */
#include "engine/render/Texture2D.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/render/ImageSize.h"

namespace eng {
namespace {

void InitImageCodecs() {
    // A static local is initialised once, so later calls cost only a check.
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

// Rounds to nearest after clamping: 0.5 becomes 128, and 1.7 becomes 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Copies a surface (any format) into bottom-row-first RGBA bytes.
bool SurfaceToPixels(SDL_Surface* src, int& w, int& h, std::vector<uint8_t>& out) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ABGR8888, 0);
    // Leaves before any output is touched, so the caller's old size and pixels survive a failed
    // conversion.
    if (!rgba) return false;
    w = rgba->w;
    h = rgba->h;
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_LockSurface(rgba);
    const size_t row = static_cast<size_t>(w) * 4;
    // Copied row by row, both to reverse the order and because a surface's pitch may be larger
    // than the row itself.
    for (int y = 0; y < h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(h - 1 - y) * row,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                    row);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// A surface over a top-row-first copy of the pixels (the caller frees both).
SDL_Surface* PixelsToSurface(const std::vector<uint8_t>& pixels, int w, int h, std::vector<uint8_t>& flipped) {
    const size_t row = static_cast<size_t>(w) * 4;
    flipped.resize(pixels.size());
    for (int y = 0; y < h; ++y)
        std::memcpy(flipped.data() + static_cast<size_t>(y) * row, pixels.data() + static_cast<size_t>(h - 1 - y) * row,
                    row);
    // The surface borrows the memory of `flipped` and does not copy it, so that vector must stay
    // alive and keep its size until the surface is freed.
    return SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), w, h, 32, static_cast<int>(row),
                                              SDL_PIXELFORMAT_ABGR8888);
}

// An SDL stream that appends whatever is written to a byte vector.
struct VectorStream {
    // Not owned: closing the stream deletes this struct and leaves the vector with its contents to
    // the caller.
    std::vector<uint8_t>* bytes;
    size_t pos = 0;
};

SDL_RWops* OpenVectorStream(std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // SDL takes plain function pointers, so the lambdas below capture nothing and reach their
    // state through data1.
    rw->hidden.unknown.data1 = new VectorStream{&bytes};
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<VectorStream*>(ctx->hidden.unknown.data1)->bytes->size());
    };
    rw->seek = [](SDL_RWops* ctx, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<VectorStream*>(ctx->hidden.unknown.data1);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(s->pos)
                                                    : static_cast<Sint64>(s->bytes->size());
        // Seeking before the start is refused; seeking past the end is allowed, and a later write
        // fills the gap with zeros through resize.
        if (base + offset < 0) return -1;
        s->pos = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(s->pos);
    };
    // The stream is for writing only, so reads report nothing read.
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t num) -> size_t {
        auto* s = static_cast<VectorStream*>(ctx->hidden.unknown.data1);
        const size_t n = size * num;
        // Grows only when the write passes the end: at position 8 of 10 bytes, writing 4 extends
        // to 12, while a write inside the data overwrites it.
        if (s->pos + n > s->bytes->size()) s->bytes->resize(s->pos + n);
        std::memcpy(s->bytes->data() + s->pos, data, n);
        s->pos += n;
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        delete static_cast<VectorStream*>(ctx->hidden.unknown.data1);
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

// A side of exactly kMaxImageSide is still accepted.
bool TooLarge(const ImageSize& size) {
    return size.width > kMaxImageSide || size.height > kMaxImageSide;
}

void LogTooLarge(const std::string& what, const ImageSize& size) {
    Debug::LogError("Image " + what + " is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                    " px; images over " + std::to_string(kMaxImageSide) + " px on a side are not loaded");
}

// Decodes PNG or JPEG bytes (the header's size is checked first, so a huge image is never
// decoded); nullptr when they cannot be, after a log line whose start is decodeError.
SDL_Surface* Decode(const uint8_t* data, size_t size, const std::string& what, const std::string& decodeError) {
    InitImageCodecs();
    if (auto announced = ReadImageSize(data, size); announced && TooLarge(*announced)) {
        LogTooLarge(what, *announced);
        return nullptr;
    }
    // SDL takes the length as an int, so longer buffers are turned away here and end in the same
    // error branch as undecodable bytes.
    SDL_RWops* rw = size <= INT_MAX ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr;
    // The 1 hands the stream over to SDL_image, which closes it on failure too.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        Debug::LogError(decodeError + IMG_GetError());
        return nullptr;
    }
    // Formats whose header was not read are checked once decoded.
    if (TooLarge({s->w, s->h})) {
        LogTooLarge(what, {s->w, s->h});
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

}  // namespace

// Sides are at least 1, so there is always a pixel for GetPixel to clamp to. New textures start
// fully transparent.
Texture2D::Texture2D(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
}

std::shared_ptr<Texture2D> Texture2D::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields no bytes, so it is reported by Decode like an unreadable
    // image.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SDL_Surface* s = Decode(bytes.data(), bytes.size(), file.string(), "Cannot read image " + file.string() + ": ");
    if (!s) return nullptr;
    auto tex = std::make_shared<Texture2D>(1, 1);
    const bool ok = SurfaceToPixels(s, tex->width_, tex->height_, tex->pixels_);
    SDL_FreeSurface(s);
    if (!ok) {
        Debug::LogError("Cannot convert image " + file.string() + ": " + SDL_GetError());
        return nullptr;
    }
    // The name is the file name without folder or extension: "Rooms/sofa.png" gives "sofa".
    tex->set_name(file.stem().string());
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(const uint8_t* data, size_t size) {
    auto tex = std::make_shared<Texture2D>(1, 1);
    if (!tex->LoadImage(data, size)) return nullptr;
    return tex;
}

// The texture takes on the size of the decoded image. If decoding fails, the former picture, size
// and revision stay as they were.
bool Texture2D::LoadImage(const uint8_t* data, size_t size) {
    if (!data || size == 0) {
        Debug::LogError("Texture2D.LoadImage: no image bytes");
        return false;
    }
    SDL_Surface* s = Decode(data, size, "bytes", "Texture2D.LoadImage: cannot decode the image: ");
    if (!s) return false;
    const bool ok = SurfaceToPixels(s, width_, height_, pixels_);
    SDL_FreeSurface(s);
    ++revision_;
    return ok;
}

// Discards the old pixels even when the size is unchanged.
void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    ++revision_;
}

// Coordinates outside the image read the nearest edge pixel, whereas SetPixel ignores them.
Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

// Colours run along x first, from the bottom row up, which is the order SetPixels expects.
std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out.push_back(GetPixel(x, y));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // Surplus colours are ignored, and a short list leaves the remaining pixels unchanged. At
    // width 4, index 6 is x 2, y 1.
    const size_t n = std::min(colors.size(), static_cast<size_t>(width_) * static_cast<size_t>(height_));
    for (size_t i = 0; i < n; ++i)
        SetPixel(static_cast<int>(i % static_cast<size_t>(width_)), static_cast<int>(i / static_cast<size_t>(width_)),
                 colors[i]);
}

// Returns a white copy with this texture's alpha. It is rebuilt only when revision_ has moved
// since the last build, so pixel edits that do not raise it are not picked up. The copy belongs to
// this texture and stays the same object across rebuilds, so the pointer is valid for as long as
// the texture lives.
const Texture2D* Texture2D::Silhouette() const {
    if (!silhouette_ || silhouetteRevision_ != revision_) {
        if (!silhouette_) silhouette_ = std::make_unique<Texture2D>(width_, height_);
        // Also raises the copy's own revision, which tells a backend that the copy's pixels have
        // changed.
        silhouette_->Reinitialize(width_, height_);
        auto& px = silhouette_->pixels_;
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = px[i + 1] = px[i + 2] = 255;
            px[i + 3] = pixels_[i + 3];
        }
        silhouette_->filterMode = filterMode;
        silhouetteRevision_ = revision_;
    }
    return silhouette_.get();
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    InitImageCodecs();
    std::vector<uint8_t> flipped, out;
    SDL_Surface* s = PixelsToSurface(pixels_, width_, height_, flipped);
    SDL_RWops* rw = OpenVectorStream(out);
    // The 0 leaves the stream open, so the single SDL_RWclose below covers success and failure
    // alike.
    if (!s || !rw || IMG_SavePNG_RW(s, rw, 0) != 0) {
        Debug::LogError(std::string("Texture2D.EncodeToPNG failed: ") + IMG_GetError());
        // Drops anything partly written, so an empty result means failure.
        out.clear();
    }
    if (rw) SDL_RWclose(rw);
    if (s) SDL_FreeSurface(s);
    return out;
}

// Works like EncodeToPNG, but JPEG has no alpha channel, so transparency is lost. Quality outside
// 1 to 100 is pulled to the nearest end.
std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) const {
    InitImageCodecs();
    std::vector<uint8_t> flipped, out;
    SDL_Surface* s = PixelsToSurface(pixels_, width_, height_, flipped);
    SDL_RWops* rw = OpenVectorStream(out);
    if (!s || !rw || IMG_SaveJPG_RW(s, rw, 0, std::clamp(quality, 1, 100)) != 0) {
        Debug::LogError(std::string("Texture2D.EncodeToJPG failed: ") + IMG_GetError());
        out.clear();
    }
    if (rw) SDL_RWclose(rw);
    // Freed while `flipped` still exists, since the surface points into it.
    if (s) SDL_FreeSurface(s);
    return out;
}

// Writes straight to the file without the memory stream. A failure is logged and returned as
// false.
bool Texture2D::SavePNG(const std::filesystem::path& file) const {
    InitImageCodecs();
    std::vector<uint8_t> flipped;
    SDL_Surface* s = PixelsToSurface(pixels_, width_, height_, flipped);
    const bool ok = s && IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok) Debug::LogError("Cannot write PNG " + file.string() + ": " + IMG_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
