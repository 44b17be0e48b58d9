#include "engine/render/internal/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {
// The GL driver keeps blocks it allocates inside SDL's calls until the process ends (caches that
// nothing of ours owns); the leak checker is told to look away for the length of each call.
#if defined(__SANITIZE_ADDRESS__)
using DriverScope = __lsan::ScopedDisabler;
#else
struct DriverScope {};
#endif
}  // namespace

namespace eng {

static_assert(sizeof(BackendVertex) == sizeof(SDL_Vertex), "BackendVertex must match SDL_Vertex");

// Flips to false when the renderer goes, so textures that outlive it do not free into it.
struct SdlBackend::Alive {
    bool alive = true;
};

namespace {

struct SdlTexture : BackendTexture {
    SDL_Texture* texture = nullptr;
    std::shared_ptr<bool> ownerAlive;
    uint64_t revision = 0;
    ~SdlTexture() override {
        if (texture && ownerAlive && *ownerAlive) SDL_DestroyTexture(texture);
    }
};

}  // namespace

SdlBackend::SdlBackend(int width, int height, bool headless, const std::string& title) : headless_(headless) {
    if (!Start(width, height, title)) {
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
        if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ownsVideo_ = false;
    }
}

SdlBackend::~SdlBackend() {
    DriverScope driver;
    if (alive_) alive_->alive = false;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::Start(int width, int height, const std::string& title) {
    DriverScope driver;
    if (headless_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // A headless run keeps no shader cache in the user's home, and so has no cache-writing
        // thread of the GL driver still running when the process ends (which the leak checker
        // of a test build trips over).
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
#if defined(__SANITIZE_ADDRESS__)
        // Nor, in a test build, the software rasteriser's worker threads: the leak checker stops
        // every thread at exit, and its tracer crashes now and then on workers still winding down.
        setenv("LP_NUM_THREADS", "0", 0);
#endif
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = headless_ ? std::string("cannot start SDL's offscreen video: ") + SDL_GetError()
                           : std::string("no display found (") + SDL_GetError() +
                                 "); run with --headless to draw without a window";
        return false;
    }
    ownsVideo_ = true;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    int w = width, h = height;
    if (!headless_) {
        // Landscape at the asked size, scaled down to fit the desktop.
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && (w > usable.w || h > usable.h)) {
            const float k = std::min(static_cast<float>(usable.w) / w, static_cast<float>(usable.h) / h) * 0.95f;
            w = static_cast<int>(w * k);
            h = static_cast<int>(h * k);
        }
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    // Without OpenGL at all the window can still take SDL's software renderer.
    if (!window_)
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   flags & ~static_cast<Uint32>(SDL_WINDOW_OPENGL));
    if (!window_) {
        error_ = headless_ ? std::string("cannot make the offscreen frame: ") + SDL_GetError()
                           : std::string("no display found: cannot open a window (") + SDL_GetError() +
                                 "); run with --headless to draw without a window";
        return false;
    }
    if (!MakeRenderer("opengl")) {
        Debug::LogWarning(std::string("No OpenGL context (") + SDL_GetError() + "); drawing with SDL's software renderer");
        if (!MakeRenderer("software")) {
            error_ = std::string("cannot make a renderer: ") + SDL_GetError();
            return false;
        }
    }
    alive_ = std::make_shared<Alive>();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    RefreshSize();
    // Headless frames keep the asked size exactly, whatever the driver reports.
    if (headless_) {
        width_ = width;
        height_ = height;
    }
    return true;
}

bool SdlBackend::MakeRenderer(const char* driver) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    // Choosing the driver by name turns batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return false;
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer_, &info);
    rendererName_ = info.name;
    if (rendererName_.starts_with("opengl")) glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return true;
}

uint32_t SdlBackend::windowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void SdlBackend::SetFullscreen(bool on) {
    if (window_ && !headless_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlBackend::RefreshSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (headless_ && width_ > 0) return false;
    const bool changed = w != width_ || h != height_;
    width_ = w;
    height_ = h;
    return changed;
}

Vector2 SdlBackend::pointToPixelScale() const {
    int ww = 0, wh = 0;
    if (!window_) return {1, 1};
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {1, 1};
    return {static_cast<float>(width_) / ww, static_cast<float>(height_) / wh};
}

void* SdlBackend::TextureFor(const Texture* texture) {
    DriverScope driver;
    auto* held = dynamic_cast<SdlTexture*>(texture->backendTexture());
    const auto* rt = dynamic_cast<const RenderTexture*>(texture);
    if (!held || held->ownerAlive.get() != &alive_->alive) {
        auto made = std::make_unique<SdlTexture>();
        made->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                          rt ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC, texture->width(),
                                          texture->height());
        if (!made->texture) return nullptr;
        made->ownerAlive = std::shared_ptr<bool>(alive_, &alive_->alive);
        SDL_SetTextureBlendMode(made->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made->texture,
                                texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        held = made.get();
        texture->set_backendTexture(std::move(made));
        if (rt) {
            // A fresh target starts transparent.
            SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
            SDL_SetRenderTarget(renderer_, held->texture);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
            SDL_RenderClear(renderer_);
            SDL_SetRenderTarget(renderer_, previous);
            held->revision = texture->revision();
        }
    }
    if (auto* t2 = dynamic_cast<const Texture2D*>(texture); t2 && held->revision != texture->revision()) {
        // Our rows go bottom first; SDL's top first.
        const auto& px = t2->rawData();
        const size_t row = static_cast<size_t>(t2->width()) * 4;
        const int h = t2->height();
        std::vector<uint8_t> flipped(px.size());
        for (int y = 0; y < h; ++y)
            std::memcpy(flipped.data() + static_cast<size_t>(y) * row, px.data() + static_cast<size_t>(h - 1 - y) * row, row);
        SDL_UpdateTexture(held->texture, nullptr, flipped.data(), static_cast<int>(row));
        held->revision = texture->revision();
    }
    return held->texture;
}

void SdlBackend::SetTarget(RenderTexture* target) {
    DriverScope driver;
    target_ = target;
    SDL_SetRenderTarget(renderer_, target ? static_cast<SDL_Texture*>(TextureFor(target)) : nullptr);
}

void SdlBackend::Clear(const Color& c, const ClipRect& area) {
    DriverScope driver;
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (target_) w = target_->width(), h = target_->height();
    if (area.x <= 0 && area.y <= 0 && area.x + area.w >= w && area.y + area.h >= h) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderClear(renderer_);
        return;
    }
    // SDL_RenderClear ignores the clip rectangle, so a viewport is filled without blending.
    const SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlBackend::SetClip(const ClipRect& clip) {
    const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::DrawGeometry(const Texture* texture, const BackendVertex* vertices, int vertexCount,
                              const int* indices, int indexCount) {
    DriverScope driver;
    SDL_Texture* t = texture ? static_cast<SDL_Texture*>(TextureFor(texture)) : nullptr;
    SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices, indexCount);
}

void SdlBackend::Present() {
    DriverScope driver;
    SDL_RenderPresent(renderer_);
    // A window's swap waits for the display; an off-screen frame must be waited for by hand.
    if (headless_) Finish();
}

void SdlBackend::Finish() {
    DriverScope driver;
    SDL_RenderFlush(renderer_);
    if (glFinish_) glFinish_();
}

bool SdlBackend::ReadPixels(const ClipRect& area, std::vector<uint8_t>& rgba) {
    DriverScope driver;
    rgba.resize(static_cast<size_t>(area.w) * static_cast<size_t>(area.h) * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect r{area.x, area.y, area.w, area.h};
    if (SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ABGR8888, rgba.data(), area.w * 4) != 0) {
        Debug::LogError(std::string("Reading pixels back failed: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
