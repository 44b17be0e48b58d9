/*
 * Places a canvas on the screen or before a camera, lists the graphics below it and draws them in
 * tree order. Only the topmost enabled canvas does this work: nested ones pass UpdateCanvas up to
 * it, and its list includes their graphics. Rebuild compares a snapshot of the tree with the one
 * from the last build and skips layout and listing when they match. Draw calls it again before
 * walking the list, to pick up late changes. graphics_ and clippers_ run in parallel, so both must
 * grow and clear together.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiModule.h"

namespace eng {

namespace {

// Under a parent scaled to zero the local scale becomes 0 instead of infinity.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

// Sets a world pose only where it differs, so a still canvas does not bump transform versions.
void SetWorldPose(Transform& t, const Vector3& position, const Quaternion& rotation, float scale) {
    if (t.position() != position) t.set_position(position);
    if (t.rotation() != rotation) t.set_rotation(rotation);
    const Vector3 ps = t.parent() ? t.parent()->lossyScale() : Vector3(1);
    // Undoes the parent's scale: a wanted world scale of 2 under a parent scaled by 4 needs a
    // local 0.5.
    const Vector3 local{SafeDivide(scale, ps.x), SafeDivide(scale, ps.y), SafeDivide(scale, ps.z)};
    if (t.localScale() != local) t.set_localScale(local);
}

// With both anchors on one point, sizeDelta is the size itself, whatever the parent measures.
// Values are compared first so that an unchanged rect sets nothing.
void SetScreenRect(RectTransform& rt, const Vector2& size) {
    if (rt.anchorMin() != Vector2(0)) rt.set_anchorMin(Vector2(0));
    if (rt.anchorMax() != Vector2(0)) rt.set_anchorMax(Vector2(0));
    if (rt.pivot() != Vector2(0.5f)) rt.set_pivot(Vector2(0.5f));
    if (rt.sizeDelta() != size) rt.set_sizeDelta(size);
}

}  // namespace

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

GameObject* Canvas::drawObject() const { return gameObject(); }

// Walks to the top of the tree without stopping at the first hit, so the highest enabled canvas
// wins and disabled ones in between are passed over.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

bool Canvas::isOverlay() const {
    // Camera mode without a camera falls back to overlay, which is what lets Place dereference
    // worldCamera in its other branch.
    return renderMode == RenderMode::ScreenSpaceOverlay || (renderMode == RenderMode::ScreenSpaceCamera && !worldCamera);
}

Camera* Canvas::eventCamera() const {
    // The root's mode and camera decide, not those of a nested canvas. Null means that screen
    // coordinates apply directly.
    const Canvas* root = rootCanvas();
    if (root->isOverlay()) return nullptr;
    if (root->renderMode == RenderMode::WorldSpace && !root->worldCamera) return Camera::main();
    return root->worldCamera.get();
}

void Canvas::OnEnable() {
    if (UiModule* m = RequireUiModule("Canvas")) m->AddCanvas(this);
    SyncDrawRegistration();
}

void Canvas::OnDisable() {
    if (UiModule* m = UiModule::Current()) m->RemoveCanvas(this);
    ClearGraphics();
    SyncDrawRegistration();
}

void Canvas::SyncDrawRegistration() {
    RenderModule* rm = RenderModule::Current();
    const bool want = rm && isActiveAndEnabled() && isRootCanvas();
    const bool overlay = isOverlay();
    // A change of pass removes the canvas here and adds it again below, within the same call.
    // registeredOverlay_ remembers which pass it was added to.
    if (registeredAsDrawable_ && (!want || overlay != registeredOverlay_)) {
        if (rm) rm->RemoveDrawable(this);
        registeredAsDrawable_ = false;
    }
    if (want && !registeredAsDrawable_) {
        rm->AddDrawable(this, overlay ? DrawPass::Overlay : DrawPass::World);
        registeredAsDrawable_ = true;
        registeredOverlay_ = overlay;
    }
}

void Canvas::Place() {
    // A world canvas keeps the pose and size it was given.
    if (renderMode == RenderMode::WorldSpace || !rectTransform()) return;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) {
        scaleFactor = scaler->ComputeScaleFactor(screen);
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    // The rect size is divided by the factor further on, so zero and negative values must not get
    // through.
    if (scaleFactor <= 0) scaleFactor = 1;
    if (isOverlay())
        PlaceOnScreen(screen);
    else
        PlaceBeforeCamera(*worldCamera);
}

void Canvas::PlaceOnScreen(const Vector2& screen) {
    // Overlay canvas units are screen pixels divided by the scale factor; its world is the screen.
    SetScreenRect(*rectTransform(), screen / scaleFactor);
    // The pivot is in the middle, so the canvas sits at the screen's centre. At 1920 by 1080 with
    // factor 2, a rect of 960 by 540 scaled by 2 stands at (960, 540) and covers the screen.
    SetWorldPose(*transform(), Vector3(screen * 0.5f, 0), Quaternion(1, 0, 0, 0), scaleFactor);
}

void Canvas::PlaceBeforeCamera(const Camera& camera) {
    const Rect px = camera.pixelRect();
    const Vector3 centre{px.x + px.width * 0.5f, px.y + px.height * 0.5f, planeDistance};
    const Vector3 world = camera.ScreenToWorldPoint(centre);
    const Vector3 oneUp = camera.ScreenToWorldPoint(centre + Vector3(0, 1, 0));
    // Measures the world height of one pixel at the plane's distance. If 1080 pixels span 10.8
    // units, that is 0.01; with factor 2 the rect is 540 high at scale 0.02, again 10.8 units.
    const float worldPerPixel = glm::length(oneUp - world);
    SetScreenRect(*rectTransform(), px.size() / scaleFactor);
    SetWorldPose(*transform(), world, camera.transform()->rotation(), worldPerPixel * scaleFactor);
}

void Canvas::UpdateCanvas(bool force) {
    if (!isActiveAndEnabled()) return;
    // Only here, never while drawing: the render module walks its draw lists then.
    SyncDrawRegistration();
    Canvas* root = rootCanvas();
    // The recursion is one step deep, since the root finds itself as its own root.
    if (root != this) {
        root->UpdateCanvas(force);
        return;
    }
    // Several nested canvases may ask in one frame, but the root does the work once unless forced.
    if (!force && updatedFrame_ == Time::frameCount()) return;
    Rebuild(force);
}

void Canvas::Rebuild(bool always) {
    updatedFrame_ = Time::frameCount();
    // Placing comes before the snapshot because it can move and resize the root itself.
    Place();
    ReadTreeState(seenState_);
    if (!always && settled_ && seenState_ == builtState_) return;
    layout_.Rebuild(rectTransform());
    ClearGraphics();
    Collect(transform(), nullptr);
    ReadTreeState(builtState_);
    // If layout or listing altered the tree, the two snapshots differ and the next call builds
    // again, until a build leaves everything as it found it.
    settled_ = builtState_ == seenState_;
}

void Canvas::ReadTreeState(std::vector<uint64_t>& out) const {
    out.clear();
    // The count belongs to the Graphic class and not to this canvas, so a graphic changed
    // elsewhere can also cause a rebuild here.
    out.push_back(Graphic::changeCount());
    ReadNodeState(transform(), out);
}

void Canvas::ReadNodeState(const Transform* t, std::vector<uint64_t>& out) const {
    const GameObject* go = t->gameObject();
    out.push_back(t->GetInstanceID());
    // An inactive object adds its id alone, so switching it on or off changes the snapshot while
    // changes inside it do not.
    if (!go->activeInHierarchy()) return;
    out.push_back(t->version());
    if (const auto* rt = dynamic_cast<const RectTransform*>(t)) {
        // A new size moves nothing, so it leaves the version as it was.
        const Rect& r = rt->rect();
        for (float v : {r.x, r.y, r.width, r.height}) out.push_back(std::bit_cast<uint32_t>(v));
    }
    for (const auto& c : go->components()) {
        const auto* b = dynamic_cast<const Behaviour*>(c.get());
        // The two low bits are flags: id 5 enabled gives 21, and 23 once it is also pending
        // destruction.
        out.push_back(c->GetInstanceID() << 2 | (b && b->enabled() ? 1 : 0) | (c->pendingDestroy() ? 2 : 0));
    }
    out.push_back(t->children().size());
    for (const Transform* child : t->children()) ReadNodeState(child, out);
}

void Canvas::Collect(Transform* t, RectMask2D* clipper) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    // A mask clips what lies below it, not its own graphic.
    RectMask2D* childClipper = clipper;
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->isActiveAndEnabled()) childClipper = mask;
    for (const auto& c : go->components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->isActiveAndEnabled() || c->pendingDestroy()) continue;
        // Depth is the place in the list. Parents come before children and earlier siblings before
        // later ones, so a higher depth is drawn later, on top.
        g->depth_ = static_cast<int>(graphics_.size());
        g->listedIn_ = this;
        graphics_.emplace_back(g);
        clippers_.emplace_back(clipper);
    }
    // Only the nearest enabled mask is handed down; it replaces an outer one and is not combined
    // with it.
    for (Transform* child : t->children()) Collect(child, childClipper);
}

void Canvas::ForgetGraphic(Graphic* g) {
    // The entry is emptied, not erased, so later graphics keep their index, their depth and their
    // matching clipper.
    for (Ref<Graphic>& entry : graphics_)
        if (entry == g) entry.Reset();
}

void Canvas::ClearGraphics() {
    // A graphic may have moved on to another canvas, or died, since it was listed here.
    for (const Ref<Graphic>& entry : graphics_)
        if (Graphic* g = entry.get(); g && g->listedIn_ == this) {
            // A depth of -1 marks a graphic that is in no canvas's list.
            g->depth_ = -1;
            g->listedIn_ = nullptr;
        }
    graphics_.clear();
    clippers_.clear();
}

void Canvas::BeginClip(DrawContext& ctx, RectMask2D* clipper) const {
    // A clip is fixed when a drawable begins, so changing it means ending the current one and
    // beginning another.
    ctx.EndDrawable();
    if (!clipper) {
        ctx.BeginDrawable(nullptr, nullptr, nullptr, 0);
        return;
    }
    const Camera* camera = eventCamera();
    const float targetHeight = camera ? camera->targetSize().y : static_cast<float>(Screen::height());
    const Rect r = clipper->ScreenRect(camera);
    // The draw context clips in target pixels from the top-left corner.
    const int left = static_cast<int>(std::floor(r.x)), right = static_cast<int>(std::ceil(r.x + r.width));
    // Flips y: with a target 1080 high, a rect at y 100 and 200 high has its top at 780 and its
    // bottom at 980. Edges round outwards, so partly covered pixels stay visible.
    const int top = static_cast<int>(std::floor(targetHeight - (r.y + r.height)));
    const int bottom = static_cast<int>(std::ceil(targetHeight - r.y));
    // An empty clip draws nothing.
    const ClipRect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    ctx.BeginDrawable(nullptr, nullptr, &clip, 1);
}

void Canvas::Draw(DrawContext& ctx) {
    // Code may have changed the UI since the input step. A change of draw pass (a new render mode,
    // a new parent canvas) takes effect at the next one; until then its root draws a nested canvas.
    if (!isActiveAndEnabled() || !isRootCanvas()) return;
    Rebuild(false);
    RectMask2D* current = nullptr;
    for (size_t i = 0; i < graphics_.size(); ++i) {
        Graphic* g = graphics_[i].get();
        if (!g) continue;
        // A hidden mask graphic keeps its place and depth in the list and is only left undrawn.
        if (auto* mask = g->GetComponent<Mask>(); mask && !mask->showMaskGraphic) continue;
        // The clip changes only where neighbours in the list differ, so a run of graphics under
        // one mask shares a single drawable.
        if (RectMask2D* clipper = clippers_[i].get(); clipper != current) {
            BeginClip(ctx, clipper);
            current = clipper;
        }
        g->Draw(ctx, g->transform()->localToWorldMatrix());
    }
    // Lifts the last clip so that it does not reach whatever is drawn next.
    if (current) BeginClip(ctx, nullptr);
}

// On a screen canvas with an active CanvasScaler, Place overwrites the loaded scaleFactor and
// referencePixelsPerUnit.
void Canvas::Reflect(FieldTable<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("sortingLayerID", &Canvas::sortingLayerID)
        .Field("scaleFactor", &Canvas::scaleFactor)
        .Field("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
}

}  // namespace eng
