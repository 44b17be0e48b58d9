#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Enum.h"

namespace eng {

ENG_ENUM(FilterMode, int, Point, Bilinear, Trilinear)

// The backend's copy of a texture (a GPU texture, or nothing for the null backend).
class BackendTexture {
public:
    virtual ~BackendTexture() = default;
};

// Base of every texture: a size in pixels and the backend's copy of its pixels.
class Texture {
public:
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    FilterMode filterMode = FilterMode::Bilinear;

    // Backends keep their copy here; the texture owns it.
    BackendTexture* backendTexture() const { return backend_.get(); }
    // Const: the backend may make its copy of any texture it is asked to draw.
    void set_backendTexture(std::unique_ptr<BackendTexture> t) const { backend_ = std::move(t); }
    // Counts pixel changes that the backend copy has not seen (see Texture2D::Apply).
    uint64_t revision() const { return revision_; }

protected:
    Texture(int w, int h) : width_(w), height_(h) {}
    int width_, height_;
    uint64_t revision_ = 1;
    std::string name_;

private:
    mutable std::unique_ptr<BackendTexture> backend_;
};

}  // namespace eng
