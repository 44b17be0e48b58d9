#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/Screen.h"

namespace eng {

// Draws nothing (tests that do not look at pixels).
class NullBackend : public RenderBackend {
public:
    std::string name() const override { return "null"; }
    // Follows Screen, which tests set freely.
    int width() const override { return Screen::width(); }
    int height() const override { return Screen::height(); }
    void SetTarget(RenderTexture*) override {}
    void Clear(const Color&, const ClipRect&) override {}
    void SetClip(const ClipRect&) override {}
    void DrawGeometry(const Texture*, const BackendVertex*, int, const int*, int) override {}
    void Present() override {}
    bool ReadPixels(const ClipRect&, std::vector<uint8_t>&) override { return false; }
};

}  // namespace eng
