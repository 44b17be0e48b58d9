#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"
#include "engine/render/DrawOrderCache.h"

namespace eng {

class DrawContext;
class GameObject;
class Material;
class MaterialPropertyBlock;

ENG_ENUM(SpriteMaskInteraction, int, None, VisibleInsideMask, VisibleOutsideMask)

// Where a drawable is drawn: among the world renderers of every camera whose culling mask has its
// layer, or after every camera in screen pixels (screen-space overlay UI).
enum class DrawPass { World, Overlay };

// One vertex handed to DrawContext. World pass: position in world units; overlay pass: screen
// pixels, origin bottom-left (z ignored). uv 0..1 with v up. The colour is clamped only here.
struct DrawVertex {
    Vector3 position{0, 0, 0};
    Color color;
    Vector2 uv{0, 0};
};

// Anything the render module draws: renderers, and the UI's canvases (one drawable a canvas that
// draws its graphics in order). Register with RenderModule::AddDrawable while it should draw,
// remove it before it goes away.
class Drawable {
public:
    virtual ~Drawable() = default;
    // The object whose layer (camera culling), world z, hierarchy place and sorting group count.
    virtual GameObject* drawObject() const = 0;
    virtual int drawSortingLayerID() const { return 0; }
    virtual int drawSortingOrder() const { return 0; }
    virtual SpriteMaskInteraction drawMaskInteraction() const { return SpriteMaskInteraction::None; }
    virtual const Material* drawMaterial() const { return nullptr; }
    virtual const MaterialPropertyBlock* drawPropertyBlock() const { return nullptr; }
    // False skips it this frame (nothing to draw).
    virtual bool drawVisible() const { return true; }
    // Its world box, so that a camera can skip it when it lies wholly out of view; false when it
    // has none (always drawn).
    virtual bool drawWorldBounds(Bounds& /*out*/) const { return false; }
    // Emits its triangles.
    virtual void Draw(DrawContext& ctx) = 0;

private:
    friend class RenderModule;
    int registryIndex_ = -1;
    DrawOrderCache orderCache_;
};

}  // namespace eng
