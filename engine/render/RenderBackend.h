#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace eng {

class RenderTexture;
class Texture;

// A vertex in target pixels (top-left origin) with an 8-bit colour: the layout of SDL_Vertex.
struct BackendVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// What draws pixels: SDL's renderer, or nothing (null) for tests that do not look at pixels.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual std::string name() const = 0;
    // Size of the screen frame in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // nullptr: the screen.
    virtual void SetTarget(RenderTexture* target) = 0;
    virtual void Clear(const Color& color, const ClipRect& area) = 0;
    virtual void SetClip(const ClipRect& clip) = 0;
    virtual void DrawGeometry(const Texture* texture, const BackendVertex* vertices, int vertexCount,
                              const int* indices, int indexCount) = 0;
    virtual void Present() = 0;
    // Waits until everything sent so far has been drawn. Off-screen frames have no display to
    // pace them, and a driver that is never waited for queues their commands without bound.
    virtual void Finish() {}
    // RGBA bytes of the current target's area, top row first. False when the backend has no pixels.
    virtual bool ReadPixels(const ClipRect& area, std::vector<uint8_t>& rgba) = 0;

    // Window.
    virtual bool hasWindow() const { return false; }
    virtual uint32_t windowId() const { return 0; }
    virtual void SetFullscreen(bool) {}
    // Re-reads the drawable size after a resize; true when it changed.
    virtual bool RefreshSize() { return false; }
    // Window points → drawable pixels scale (high-DPI windows).
    virtual Vector2 pointToPixelScale() const { return {1, 1}; }
};

}  // namespace eng
