#include "engine/render/DrawContext.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/InkAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TriangleClip.h"

namespace eng {
namespace {

// Rounds half away from zero, as lround does, without a library call: it runs for every channel
// of every vertex. NaN counts as 0.
uint8_t ToByte(float v) {
    const float scaled = (v > 0 ? (v < 1 ? v : 1.0f) : 0.0f) * 255.0f;
    const int whole = static_cast<int>(scaled);
    return static_cast<uint8_t>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

// True when an alpha comes out as 0 in ToByte (the same test, without the rounding).
bool RoundsToClear(float alpha) { return !(alpha * 255.0f >= 0.5f); }

// Target pixels of a pass position. Only x and y count, so only the matrix's first two rows are
// worked out (summed in the order a full matrix product sums them).
Vector2 ToPixels(const Matrix4x4& m, const Vector3& p) {
    return {(m[0][0] * p.x + m[1][0] * p.y) + (m[2][0] * p.z + m[3][0]),
            (m[0][1] * p.x + m[1][1] * p.y) + (m[2][1] * p.z + m[3][1])};
}

DrawVertex LerpVertex(const DrawVertex& a, const DrawVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of a triangle on one side of the world line y = threshold; up to 4 vertices.
int ClipTriangle(const DrawVertex* tri, float threshold, bool below, DrawVertex* out) {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const DrawVertex& a = tri[i];
        const DrawVertex& b = tri[(i + 1) % 3];
        const bool aIn = below ? a.position.y < threshold : a.position.y >= threshold;
        const bool bIn = below ? b.position.y < threshold : b.position.y >= threshold;
        if (aIn) out[n++] = a;
        if (aIn != bIn) out[n++] = LerpVertex(a, b, (threshold - a.position.y) / (b.position.y - a.position.y));
    }
    return n;
}

constexpr int kFan[] = {0, 1, 2, 0, 2, 3};

// Two triangles a quad for quads laid one after another, as many as one call takes.
constexpr int kMaxQuadsPerCall = 16;
constexpr auto kQuadIndices = [] {
    std::array<int, kMaxQuadsPerCall * 6> indices{};
    for (int q = 0; q < kMaxQuadsPerCall; ++q)
        for (int k = 0; k < 6; ++k) indices[static_cast<size_t>(q * 6 + k)] = q * 4 + kFan[k];
    return indices;
}();

}  // namespace

ClipRect ClipRect::Intersect(const ClipRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

DrawContext::DrawContext(RenderBackend& backend) : backend_(backend) {}

void DrawContext::BeginPass(const Camera* camera, const Matrix4x4& toPixels, const ClipRect& viewport) {
    Flush();
    camera_ = camera;
    toPixels_ = toPixels;
    viewport_ = viewport;
    batchClip_ = viewport;
}

void DrawContext::BeginDrawable(const Material* material, const MaterialPropertyBlock* block, const ClipRect* clips,
                                int clipCount) {
    material_ = material;
    block_ = block;
    clipCount_ = 0;
    if (clipCount <= 0) {
        clips_[clipCount_++] = viewport_;
    } else {
        for (int i = 0; i < clipCount && i < 4; ++i)
            if (ClipRect c = clips[i].Intersect(viewport_); !c.empty()) clips_[clipCount_++] = c;
    }
    if (clipCount_ > 1) {
        Flush();
    } else if (clipCount_ == 1 && !(clips_[0] == batchClip_)) {
        Flush();
        batchClip_ = clips_[0];
    }
    // The water tint only means something for world triangles.
    waterTint_ = false;
    if (camera_ && material && material->effect() == ShaderEffect::WaterTint) {
        auto prop = [&](const char* name, float fallback) {
            return block && block->HasFloat(name) ? block->GetFloat(name) : material->properties().GetFloat(name, fallback);
        };
        const Color maskColor = block && block->HasColor("_MaskColor") ? block->GetColor("_MaskColor")
                                                                         : material->properties().GetColor("_MaskColor");
        waterTint_ = prop("_IfMask", 0) > 0.5f;
        maskThreshold_ = prop("_MaskThreshold", 0);
        maskColor_ = maskColor;
        alphaFactor_ = std::clamp(prop("_AlphaFactor", 0), 0.0f, 1.0f);
    }
}

void DrawContext::EndDrawable() {
    if (clipCount_ > 1) FlushMulti();
    material_ = nullptr;
    block_ = nullptr;
}

void DrawContext::DrawQuad(const Texture* texture, const DrawVertex (&corners)[4]) { DrawQuads(texture, corners, 1); }

void DrawContext::DrawQuads(const Texture* texture, const DrawVertex* corners, int quadCount) {
    for (int first = 0; first < quadCount; first += kMaxQuadsPerCall) {
        const int n = std::min(kMaxQuadsPerCall, quadCount - first);
        DrawTriangles(texture, corners + static_cast<ptrdiff_t>(first) * 4, n * 4, kQuadIndices.data(), n * 6);
    }
}

void DrawContext::DrawTriangles(const Texture* texture, const DrawVertex* v, int vertexCount, const int* indices,
                                int indexCount) {
    if (clipCount_ == 0 || vertexCount <= 0 || indexCount <= 0) return;
    // Fully transparent triangles leave every pixel as it was (and would only split the batch).
    if (std::all_of(v, v + vertexCount, [](const DrawVertex& p) { return RoundsToClear(p.color.a); })) return;
    if (!texture && !waterTint_) {
        // Plain triangles sample the white block of an ink page, so boxes join the batch of the
        // text and pictures drawn around them instead of flushing it.
        UseTexture(InkAtlas::Instance().WhitePage(batchTexture_));
        const Vector2 white = InkAtlas::WhiteUv();
        Append(v, vertexCount, indices, indexCount, Color::White(), &white);
        return;
    }
    UseTexture(texture);
    if (waterTint_)
        AppendWaterTinted(texture, v, vertexCount, indices, indexCount);
    else
        Append(v, vertexCount, indices, indexCount, Color::White());
}

void DrawContext::UseTexture(const Texture* texture) {
    if (texture != batchTexture_ && !vertices_.empty()) {
        if (clipCount_ > 1)
            FlushMulti();
        else
            Flush();
    }
    batchTexture_ = texture;
}

void DrawContext::Append(const DrawVertex* v, int n, const int* idx, int m, const Color& tint, const Vector2* fixedUv) {
    const size_t base = vertices_.size();
    vertices_.resize(base + static_cast<size_t>(n));
    BackendVertex* out = vertices_.data() + base;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
    // Neighbouring vertices mostly share a colour, so its bytes are worked out once for them.
    Color lastColor = v[0].color;
    uint8_t rgba[4];
    auto toBytes = [&](const Color& c) {
        const Color tinted = c * tint;
        rgba[0] = ToByte(tinted.r), rgba[1] = ToByte(tinted.g), rgba[2] = ToByte(tinted.b), rgba[3] = ToByte(tinted.a);
    };
    toBytes(lastColor);
    for (int i = 0; i < n; ++i) {
        const Vector2 p = ToPixels(toPixels_, v[i].position);
        if (!(v[i].color == lastColor)) toBytes(lastColor = v[i].color);
        const Vector2& uv = fixedUv ? *fixedUv : v[i].uv;
        out[i] = {p.x, p.y, rgba[0], rgba[1], rgba[2], rgba[3], uv.x, 1 - uv.y};
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Geometry reaching far past the viewport (a layer scaled to cover any scroll) is cut to it
    // first: rasterisers, the software one above all, pay for the whole area they are handed.
    const ClipRect& vp = viewport_;
    const bool far = x0 < vp.x - vp.w || x1 > vp.x + 2 * vp.w || y0 < vp.y - vp.h || y1 > vp.y + 2 * vp.h;
    if (far) {
        inPixels_.assign(out, out + n);
        vertices_.resize(base);
        AppendClipped(idx, m);
        return;
    }
    const size_t first = indices_.size();
    indices_.resize(first + static_cast<size_t>(m));
    int* outIndex = indices_.data() + first;
    for (int i = 0; i < m; ++i) outIndex[i] = static_cast<int>(base) + idx[i];
}

void DrawContext::AppendClipped(const int* idx, int m) {
    // A pixel of slack, so the cut edges fall outside the viewport and draw nothing new inside it.
    const ClipRect area{viewport_.x - 1, viewport_.y - 1, viewport_.w + 2, viewport_.h + 2};
    BackendVertex polygon[kMaxClippedVertices];
    for (int t = 0; t + 2 < m; t += 3) {
        const BackendVertex triangle[3] = {inPixels_[static_cast<size_t>(idx[t])],
                                           inPixels_[static_cast<size_t>(idx[t + 1])],
                                           inPixels_[static_cast<size_t>(idx[t + 2])]};
        const int count = ClipTriangleToRect(triangle, area, polygon);
        const int base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), polygon, polygon + count);
        for (int k = 1; k + 1 < count; ++k) indices_.insert(indices_.end(), {base, base + k, base + k + 1});
    }
}

void DrawContext::AppendWaterTinted(const Texture* texture, const DrawVertex* v, int n, const int* idx, int m) {
    // The whole shape as it is, then what lies below the line again in the mask colour, through
    // a white copy of the texture: the pixels there blend towards the colour by the alpha factor.
    below_.clear();
    for (int t = 0; t + 2 < m; t += 3) {
        const DrawVertex tri[3] = {v[idx[t]], v[idx[t + 1]], v[idx[t + 2]]};
        DrawVertex part[4];
        const int kept = ClipTriangle(tri, maskThreshold_, true, part);
        for (int k = 0; kept >= 3 && k < (kept - 2) * 3; ++k) {
            DrawVertex p = part[kFan[k]];
            p.color = {1, 1, 1, p.color.a};
            below_.push_back(p);
        }
    }
    Append(v, n, idx, m, Color::White());
    if (below_.empty() || alphaFactor_ <= 0) return;
    const auto* t2 = dynamic_cast<const Texture2D*>(texture);
    const Texture* white = t2 ? t2->Silhouette() : nullptr;
    if (texture && !t2) white = texture;
    UseTexture(white);
    const Color tint{maskColor_.r, maskColor_.g, maskColor_.b, maskColor_.a * alphaFactor_};
    for (size_t k = 0; k + 2 < below_.size(); k += 3) Append(&below_[k], 3, kFan, 3, tint);
}

void DrawContext::Flush() {
    if (vertices_.empty()) return;
    backend_.SetClip(batchClip_);
    backend_.DrawGeometry(batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                          static_cast<int>(indices_.size()));
    ++batches_;
    vertices_.clear();
    indices_.clear();
}

void DrawContext::FlushMulti() {
    if (vertices_.empty()) return;
    for (int i = 0; i < clipCount_; ++i) {
        backend_.SetClip(clips_[i]);
        backend_.DrawGeometry(batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                              static_cast<int>(indices_.size()));
        ++batches_;
    }
    vertices_.clear();
    indices_.clear();
    // The next single-clip drawable must set its clip again.
    batchClip_ = {-1, -1, 0, 0};
}

}  // namespace eng
