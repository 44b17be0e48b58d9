#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Drawable.h"
#include "engine/ui/LayoutRebuilder.h"

namespace eng {

class Camera;
class Graphic;
class RectMask2D;

ENG_ENUM(RenderMode, int, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// The root of a UI tree. A screen-space canvas covers the screen: an overlay canvas in screen
// pixels drawn after every camera, a camera canvas in front of its camera at planeDistance (drawn
// among that camera's world renderers). A world-space canvas stays where its transform puts it.
// Once a frame (before input is routed and before it draws) it sizes itself and, when anything in
// its tree changed, runs the layout of its tree and lists its graphics in drawing order.
class Canvas : public Behaviour, public Drawable {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    int sortingLayerID = 0;
    // Canvas pixels per screen pixel; a CanvasScaler on the object sets it each update.
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The camera pointer events go through (nullptr for overlay, and for a camera canvas without one).
    Camera* eventCamera() const;
    bool isOverlay() const;

    // Sizes and places the canvas and, when anything in its tree changed since it last did, lays
    // the tree out and lists its graphics. Runs at most once a frame unless forced; forced, it
    // also lays out a tree that looks unchanged (after code set a layout field directly).
    void UpdateCanvas(bool force = false);
    // Graphics in drawing order as of the last update (entries of graphics since gone test false).
    const std::vector<Ref<Graphic>>& graphics() const { return graphics_; }

    // Drawable.
    GameObject* drawObject() const override;
    int drawSortingLayerID() const override { return sortingLayerID; }
    int drawSortingOrder() const override { return sortingOrder; }
    void Draw(DrawContext& ctx) override;

    static void Reflect(FieldTable<Canvas>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphic;
    // Places the canvas, runs the layout and lists the graphics (UpdateCanvas less the draw
    // registration); unless always, only when the tree changed since the last time.
    void Rebuild(bool always);
    void Place();
    void PlaceOnScreen(const Vector2& screen);
    void PlaceBeforeCamera(const Camera& camera);
    void Collect(Transform* t, RectMask2D* clipper);
    // Everything a rebuild reads, in tree order: objects, their places and rects, components
    // and their enabled flags, and the graphics' changes.
    void ReadTreeState(std::vector<uint64_t>& out) const;
    void ReadNodeState(const Transform* t, std::vector<uint64_t>& out) const;
    // Draws what follows clipped to the mask (nullptr: unclipped).
    void BeginClip(DrawContext& ctx, RectMask2D* clipper) const;
    void ForgetGraphic(Graphic* g);
    void ClearGraphics();
    void SyncDrawRegistration();

    std::vector<Ref<Graphic>> graphics_;
    // The nearest mask above each graphic (null when none), in step with graphics_.
    std::vector<Ref<RectMask2D>> clippers_;
    LayoutRebuilder layout_;
    // The tree as the last rebuild left it, and whether that rebuild found it so already: a
    // layout that changed nothing changes nothing when run again on the same tree.
    std::vector<uint64_t> builtState_, seenState_;
    bool settled_ = false;
    int updatedFrame_ = -1;
    bool registeredAsDrawable_ = false;
    bool registeredOverlay_ = false;
};

}  // namespace eng
