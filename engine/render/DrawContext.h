#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Drawable.h"

namespace eng {

class Camera;
class RenderBackend;
class Texture;
struct BackendVertex;

// A clip rectangle in target pixels, top-left origin (the backend's convention).
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    ClipRect Intersect(const ClipRect& o) const;
    bool operator==(const ClipRect&) const = default;
};

// What a drawable draws through: turns its world (or overlay pixel) triangles into target pixels
// under the current camera, applies its material, clips to its mask and batches consecutive
// triangles of one texture into one backend call. Buffers are kept from frame to frame.
class DrawContext {
public:
    explicit DrawContext(RenderBackend& backend);

    // The camera being drawn; nullptr in the overlay pass.
    const Camera* camera() const { return camera_; }
    // texture may be nullptr: plain coloured triangles (drawn with the ink atlas's white texel).
    void DrawTriangles(const Texture* texture, const DrawVertex* vertices, int vertexCount, const int* indices,
                       int indexCount);
    // A quad from corners in order around it (bottom-left, top-left, top-right, bottom-right).
    void DrawQuad(const Texture* texture, const DrawVertex (&corners)[4]);
    // quadCount quads of one texture, four corners each, one after another in the same order.
    void DrawQuads(const Texture* texture, const DrawVertex* corners, int quadCount);

    // --- used by the render module ---
    // toPixels maps the pass's positions to target pixels with the TOP-LEFT origin.
    void BeginPass(const Camera* camera, const Matrix4x4& toPixels, const ClipRect& viewport);
    // Clip rectangles for the next drawable: none = the viewport; several = drawn once per rectangle.
    void BeginDrawable(const Material* material, const MaterialPropertyBlock* block, const ClipRect* clips,
                       int clipCount);
    void EndDrawable();
    void Flush();
    int batchCount() const { return batches_; }
    void ResetBatchCount() { batches_ = 0; }

private:
    // fixedUv: every vertex samples that one texel (untextured triangles on an ink page).
    void Append(const DrawVertex* v, int n, const int* idx, int m, const Color& tint, const Vector2* fixedUv = nullptr);
    // Appends the triangles of inPixels_ cut to the viewport.
    void AppendClipped(const int* idx, int m);
    void AppendWaterTinted(const Texture* texture, const DrawVertex* v, int n, const int* idx, int m);
    void FlushMulti();
    void UseTexture(const Texture* texture);

    RenderBackend& backend_;
    const Camera* camera_ = nullptr;
    Matrix4x4 toPixels_{1.0f};
    ClipRect viewport_;
    const Material* material_ = nullptr;
    const MaterialPropertyBlock* block_ = nullptr;
    // Current drawable's clips (viewport-intersected) and the batch state.
    ClipRect clips_[4];
    int clipCount_ = 1;
    bool waterTint_ = false;
    float maskThreshold_ = 0;
    Color maskColor_;
    float alphaFactor_ = 0;
    std::vector<DrawVertex> below_;
    const Texture* batchTexture_ = nullptr;
    ClipRect batchClip_;
    // The triangles of a shape cut to the viewport, in target pixels.
    std::vector<BackendVertex> inPixels_;
    std::vector<BackendVertex> vertices_;
    std::vector<int> indices_;
    int batches_ = 0;
};

}  // namespace eng
