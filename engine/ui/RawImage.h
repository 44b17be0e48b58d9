#pragma once
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

class Texture2D;

// Draws a texture (or the uvRect part of it, in 0..1 texture coordinates) over its rect.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> t);
    // A texture by resource path; empty clears it.
    const std::string& textureName() const { return textureName_; }
    void set_textureName(const std::string& name);
    const Rect& uvRect() const { return uvRect_; }
    void set_uvRect(const Rect& r);

    const Texture* mainTexture() const override { return texture_.get(); }
    // The texture's size in pixels times the uv rect's size.
    void SetNativeSize() override;

    static void Reflect(FieldTable<RawImage>& t);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::shared_ptr<Texture> texture_;
    std::string textureName_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
