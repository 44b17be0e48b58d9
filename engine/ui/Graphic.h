#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace eng {

class Camera;
class Canvas;
class DrawContext;
class Texture;

// Base of everything a canvas draws: a mesh over the object's rect, tinted by its colour. The
// mesh is rebuilt when it is marked dirty or its rect changed, then passed through the object's
// mesh modifiers. A raycast target is what pointer events hit.
class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void set_color(const Color& c);
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas up the hierarchy (nullptr when none).
    Canvas* canvas() const;
    // Drawing order in its canvas (later is in front); -1 while no canvas lists it.
    int depth() const { return depth_; }

    // The mesh as drawn (built on demand).
    const VertexHelper& mesh();
    void SetVerticesDirty() {
        meshDirty_ = true;
        ++changes_;
    }
    // Counts the changes of every graphic's looks or contents (text, sprite, colour...), which
    // may change its preferred size: canvases lay out again when it moves.
    static uint64_t changeCount() { return changes_; }
    virtual const Texture* mainTexture() const { return nullptr; }
    // Finer hit test after the rect test (e.g. a filled image's shown part); true by default.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;
    // Sets the rect to the graphic's natural size (sprite, texture or text size).
    virtual void SetNativeSize() {}

    // A multiplier on the colour that leaves color() alone (buttons tint their target with it).
    const Color& tint() const { return tint_; }
    void CrossFadeColor(const Color& target) { tint_ = target; }

    // Emits the mesh through a transform from local units to the draw pass's units.
    virtual void Draw(DrawContext& ctx, const Matrix4x4& toDrawSpace);

    static void Reflect(FieldTable<Graphic>& t);

protected:
    // Builds the mesh in local rect units; the default is one quad over the rect.
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override;
    void OnDetached() override;

    // Emits vertices [first, first + count) with one texture.
    void DrawRange(DrawContext& ctx, const Matrix4x4& toDrawSpace, const Texture* texture, int first, int count);

private:
    friend class Canvas;
    Color color_ = Color::White();
    Color tint_ = Color::White();
    VertexHelper mesh_;
    Rect builtRect_{0, 0, -1, -1};
    bool meshDirty_ = true;
    int depth_ = -1;
    Canvas* listedIn_ = nullptr;
    static inline uint64_t changes_ = 0;
};

}  // namespace eng
