#pragma once
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

// SDL's renderer: OpenGL where a context can be had (a window, or headless through the offscreen
// video driver and EGL), else SDL's software renderer.
class SdlBackend : public RenderBackend {
public:
    // Starts SDL video and makes the window (hidden when headless). On failure ok() is false and
    // error() says why; nothing is left open.
    SdlBackend(int width, int height, bool headless, const std::string& title);
    ~SdlBackend() override;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    std::string name() const override { return rendererName_; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    void SetTarget(RenderTexture* target) override;
    void Clear(const Color& color, const ClipRect& area) override;
    void SetClip(const ClipRect& clip) override;
    void DrawGeometry(const Texture* texture, const BackendVertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    void Present() override;
    void Finish() override;
    bool ReadPixels(const ClipRect& area, std::vector<uint8_t>& rgba) override;

    bool hasWindow() const override { return !headless_; }
    uint32_t windowId() const override;
    void SetFullscreen(bool on) override;
    bool RefreshSize() override;
    Vector2 pointToPixelScale() const override;

    // The raw renderer, for the benchmark's bare loop only.
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    struct Alive;
    bool Start(int width, int height, const std::string& title);
    bool MakeRenderer(const char* driver);
    void* TextureFor(const Texture* texture);

    bool headless_;
    bool ownsVideo_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<Alive> alive_;
    std::string rendererName_;
    std::string error_;
    int width_ = 0, height_ = 0;
    RenderTexture* target_ = nullptr;
    // The GL driver's glFinish; null for the software renderer, which draws as it is called.
    void (*glFinish_)() = nullptr;
};

}  // namespace eng
