/*
 * Turns the registered drawables into frames. A drawing pass gathers the visible drawables,
 * refreshes their cached groups and masks, and sorts them into order_; cameras then walk that one
 * list, cull and clip for themselves, and feed a DrawContext that sits on the backend. Cameras
 * with a target texture run before those of the screen, and overlays come last. Camera rectangles
 * have their origin at the bottom left and the backend's at the top left, so targetHeight_ has to
 * match the bound target before a camera is drawn.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformModule.h"
#include "engine/render/Camera.h"
#include "engine/render/InkAtlas.h"
#include "engine/core/InsertionSort.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/internal/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {

// Maps y to height - y: with height 1080, y 0 becomes 1080 and y 1080 becomes 0. The matrix is
// indexed column first, so m[3][1] is the y translation.
Matrix4x4 FlipY(int height) {
    Matrix4x4 m(1.0f);
    m[1][1] = -1;
    m[3][1] = static_cast<float>(height);
    return m;
}

// Bottom-left float rectangle → top-left pixel rectangle of a target height.
ClipRect ToPixelRect(const Rect& r, int height) {
    // The edges are rounded, not the size, so rectangles that share an edge leave no gap: one
    // ending at 100.5 and one starting there both round to 101.
    const int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.x + r.width));
    const int y0 = static_cast<int>(std::lround(height - (r.y + r.height)));
    const int y1 = static_cast<int>(std::lround(height - r.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The world rectangle an unturned orthographic camera sees; false for any other camera, which
// then culls nothing.
bool ViewRect(const Camera& camera, Bounds& out) {
    // With x, y and z of the quaternion near zero there is no rotation, and only then do two
    // opposite viewport corners describe the whole view as an axis-aligned box.
    const Quaternion r = camera.transform()->rotation();
    if (!camera.orthographic || std::abs(r.x) + std::abs(r.y) + std::abs(r.z) > 1e-6f) return false;
    const Vector3 lo = camera.ViewportToWorldPoint({0, 0, 0});
    const Vector3 hi = camera.ViewportToWorldPoint({1, 1, 0});
    out = Bounds::FromMinMax({lo.x, lo.y, 0}, {hi.x, hi.y, 0});
    return true;
}

template <class T>
void Prefetch(const T* object) {
    // Steps through the object in 64-byte strides; sizeof(T) is the static type's size, so for a
    // Drawable only the base part is fetched.
    constexpr size_t kLine = 64;
    const char* p = reinterpret_cast<const char*>(object);
    for (size_t at = 0; at < sizeof(T); at += kLine) __builtin_prefetch(p + at);
}

// True when the drawable's world box lies wholly outside the camera's view rectangle.
bool OutOfView(const Drawable& d, const Bounds& view) {
    Bounds b;
    // A drawable that cannot give bounds is never culled.
    if (!d.drawWorldBounds(b)) return false;
    const Vector3 lo = b.min(), hi = b.max(), vlo = view.min(), vhi = view.max();
    // Strict comparisons keep a box that just touches the view's edge. Depth is left to the near
    // and far test in DrawCamera.
    return hi.x < vlo.x || lo.x > vhi.x || hi.y < vlo.y || lo.y > vhi.y;
}

}  // namespace

// A failed SDL start leaves ok_ false and error_ set, but a NullBackend still takes its place, so
// backend_ and context_ are never null and the accessors work either way.
RenderModule::RenderModule(RenderSettings settings) : settings_(std::move(settings)) {
    Screen::SetSize(settings_.width, settings_.height);
    if (settings_.backend == RenderBackendKind::Sdl) {
        auto sdl = std::make_unique<SdlBackend>(settings_.width, settings_.height, settings_.headless,
                                                settings_.windowTitle);
        if (sdl->ok()) {
            backend_ = std::move(sdl);
            ok_ = true;
        } else {
            error_ = sdl->error();
            Debug::LogError("Rendering could not start: " + error_);
        }
    } else {
        ok_ = true;
    }
    if (!backend_) backend_ = std::make_unique<NullBackend>();
    // The backend may end up with another size than the one asked for, so Screen takes the real
    // one.
    Screen::SetSize(backend_->width(), backend_->height());
    targetHeight_ = backend_->height();
    context_ = std::make_unique<DrawContext>(*backend_);
}

RenderModule::~RenderModule() {
    // The context was built on *backend_, so it is released while the backend still exists.
    context_.reset();
    backend_.reset();
}

RenderModule* RenderModule::Current() {
    return World::HasCurrent() ? World::Current().GetModule<RenderModule>() : nullptr;
}

std::string RenderModule::backendName() const { return backend_->name(); }
bool RenderModule::hasWindow() const { return backend_->hasWindow(); }
uint32_t RenderModule::windowId() const { return backend_->windowId(); }

void RenderModule::ToggleFullscreen() {
    fullscreen_ = !fullscreen_;
    backend_->SetFullscreen(fullscreen_);
    // The size is re-read at once, so Screen is right without waiting for a resize event.
    OnWindowResized();
}

void RenderModule::OnWindowResized() {
    backend_->RefreshSize();
    Screen::SetSize(backend_->width(), backend_->height());
}

// Scales points to pixels, then flips y: with scale 2 and a screen 2160 high, (100, 50) becomes
// (200, 2060).
Vector2 RenderModule::WindowToScreen(float x, float y) const {
    const Vector2 scale = backend_->pointToPixelScale();
    return {x * scale.x, static_cast<float>(Screen::height()) - y * scale.y};
}

// On a 1920x1080 screen, (0.25, 0.25) becomes (480, 810).
Vector2 RenderModule::NormalizedWindowToScreen(float x, float y) const {
    return {x * static_cast<float>(Screen::width()), (1 - y) * static_cast<float>(Screen::height())};
}

void RenderModule::AddDrawable(Drawable* d, DrawPass pass) {
    // registryIndex_ is both the position in a list and the mark of being registered: negative
    // means in neither list, so adding twice does nothing.
    if (!d || d->registryIndex_ >= 0) return;
    if (pass == DrawPass::Overlay) {
        d->registryIndex_ = static_cast<int>(overlays_.size());
        overlays_.push_back(d);
        return;
    }
    d->registryIndex_ = static_cast<int>(entries_.size());
    entries_.push_back(d);
}

void RenderModule::RemoveDrawable(Drawable* d) {
    if (!d || d->registryIndex_ < 0) return;
    const size_t i = static_cast<size_t>(d->registryIndex_);
    d->registryIndex_ = -1;
    // The index does not say which list it belongs to, so the slot's pointer is compared. The same
    // checks make removal harmless after Shutdown has emptied the lists.
    if (i < overlays_.size() && overlays_[i] == d) {
        overlays_.erase(overlays_.begin() + static_cast<long>(i));
        // Overlays keep their relative order, so those behind the gap move down one place and need
        // new indices.
        for (size_t k = i; k < overlays_.size(); ++k) overlays_[k]->registryIndex_ = static_cast<int>(k);
        return;
    }
    if (i >= entries_.size() || entries_[i] != d) return;
    // Swap-remove: draw order comes from sorting, not from the list's order.
    if (i + 1 != entries_.size()) {
        // Removing B from A B C D gives A D C, and only D needs a new index.
        entries_[i] = entries_.back();
        entries_[i]->registryIndex_ = static_cast<int>(i);
    }
    entries_.pop_back();
}

void RenderModule::AddParticleSystem(ParticleSystem* p) {
    if (std::find(particles_.begin(), particles_.end(), p) == particles_.end()) particles_.push_back(p);
}

void RenderModule::RemoveParticleSystem(ParticleSystem* p) {
    particles_.erase(std::remove(particles_.begin(), particles_.end(), p), particles_.end());
}

// Drawables, their objects and transforms lie scattered in memory, so those a few places ahead
// are fetched while this one is worked on: the drawable first, and once it is in, its object and
// transform (which its cache names).
void RenderModule::PrefetchAhead(const std::vector<Drawable*>& list, size_t i) {
    constexpr size_t kDrawableAhead = 8, kObjectAhead = 4;
    // The nearer step reads the cache inside a drawable, which the farther step asked for four
    // iterations earlier.
    if (i + kDrawableAhead < list.size()) Prefetch(list[i + kDrawableAhead]);
    if (i + kObjectAhead < list.size())
        if (const DrawOrderCache& next = list[i + kObjectAhead]->orderCache_; next.object) {
            Prefetch(next.object);
            Prefetch(next.transform);
        }
}

// Looks up groups and mask again only when the transform's version or the matching generation has
// changed. BuildSorted must have set the cache's transform first.
void RenderModule::RefreshCache(Drawable& d) {
    DrawOrderCache& e = d.orderCache_;
    const Transform* t = e.transform;
    const uint64_t version = t->version();
    const bool moved = version != e.version;
    if (moved || e.groupGeneration != groupGeneration_) {
        // Innermost first as found; the innermost ones win when nesting is deeper than we track.
        SortingGroup* inner[DrawOrderCache::kMaxLevels - 1];
        int found = 0;
        // The walk starts at the object itself, so a group on the drawable's own object counts.
        // One level stays free for the drawable, which BuildLevels appends.
        for (const Transform* a = t; a && found < DrawOrderCache::kMaxLevels - 1; a = a->parent())
            if (auto* g = a->gameObject()->GetComponent<SortingGroup>(); g && g->isActiveAndEnabled()) inner[found++] = g;
        e.groupCount = found;
        // Reversed to outermost first, the order DrawsBefore compares in: found as Inner, Outer,
        // stored as Outer, Inner.
        for (int k = 0; k < found; ++k) e.groups[k] = inner[found - 1 - k];
        e.groupGeneration = groupGeneration_;
    }
    if (moved || e.maskGeneration != maskGeneration_) {
        e.mask = nullptr;
        // A changed interaction reaches the cached mask only once the mask generation or the
        // transform version changes too.
        if (d.drawMaskInteraction() != SpriteMaskInteraction::None) {
            // The nearest mask on the object, an ancestor, or a direct child of either.
            for (const Transform* a = t; a && !e.mask; a = a->parent()) {
                auto* m = a->gameObject()->GetComponent<SpriteMask>();
                if (m && m->isActiveAndEnabled()) e.mask = m;
                // Children are searched before moving up a parent, so at the parent's step this
                // also finds masks on siblings.
                for (size_t c = 0; !e.mask && c < a->children().size(); ++c) {
                    auto* cm = a->children()[c]->gameObject()->GetComponent<SpriteMask>();
                    if (cm && cm->isActiveAndEnabled()) e.mask = cm;
                }
            }
        }
        e.maskGeneration = maskGeneration_;
    }
    // Stored last, because both blocks above depend on the old version through `moved`.
    e.version = version;
}

// Builds the sort key: one level per group, outermost first, then the drawable's own. It is
// rebuilt on each pass, since layer, order and depth are not covered by the generations that guard
// the look-ups.
void RenderModule::BuildLevels(Drawable& d) {
    DrawOrderCache& e = d.orderCache_;
    e.levelCount = 0;
    for (int k = 0; k < e.groupCount; ++k) {
        const SortingGroup* g = e.groups[k];
        const Transform* gt = g->transform();
        e.levels[e.levelCount++] = {SortingLayer::GetLayerValueFromID(g->sortingLayerID()), g->sortingOrder,
                                    gt->position().z, gt->hierarchyIndex(), g};
    }
    const Transform* t = e.transform;
    e.layer = e.object->layer;
    e.position = t->position();
    e.levels[e.levelCount++] = {SortingLayer::GetLayerValueFromID(d.drawSortingLayerID()), d.drawSortingOrder(),
                                e.position.z, t->hierarchyIndex(), &d};
}

// Compares keys from the outermost level inwards. A drawable outside a group is compared with the
// group's own level, not with the members, so nothing from outside is drawn between a group's
// members.
bool RenderModule::DrawsBefore(const Drawable* da, const Drawable* db) {
    const DrawOrderCache& a = da->orderCache_;
    const DrawOrderCache& b = db->orderCache_;
    const int n = std::min(a.levelCount, b.levelCount);
    for (int k = 0; k < n; ++k) {
        const DrawOrderCache::Level& la = a.levels[k];
        const DrawOrderCache::Level& lb = b.levels[k];
        // Both lie in the same group, so this level cannot separate them; the next one decides.
        if (la.node == lb.node) continue;
        if (la.layer != lb.layer) return la.layer < lb.layer;
        if (la.order != lb.order) return la.order < lb.order;
        // Farther (greater z) first; nearer ones are drawn in front.
        if (la.z != lb.z) return la.z > lb.z;
        // Then hierarchy order: parents before children, siblings in order.
        if (la.place != lb.place) return la.place < lb.place;
        // The address breaks the last ties, such as two drawables on one object with equal
        // settings, so the result does not change from frame to frame.
        return std::less<const void*>()(la.node, lb.node);
    }
    // Reached when a drawable is compared with itself, where a strict ordering has to answer
    // false.
    return false;
}

void RenderModule::BuildSorted() {
    // Must come before BuildLevels, which reads the hierarchy indices as tie-breakers.
    World::Current().NumberHierarchy();
    order_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        PrefetchAhead(entries_, i);
        Drawable* d = entries_[i];
        const GameObject* object = d->drawObject();
        if (!d->drawVisible() || !object->activeInHierarchy()) continue;
        // Set before RefreshCache and BuildLevels, which read both pointers from the cache.
        d->orderCache_.object = object;
        d->orderCache_.transform = object->transform();
        RefreshCache(*d);
        BuildLevels(*d);
        order_.push_back(d);
    }
    // Most frames draw in the order of the frame before: put back in that order (cheap, by
    // number) and sort in full only when that is no longer right.
    std::sort(order_.begin(), order_.end(),
              [](const Drawable* a, const Drawable* b) { return a->orderCache_.rank < b->orderCache_.rank; });
    // Ranks are only a hint. A drawable that is new or was hidden may carry a rank that no longer
    // fits, and this check then leads to the full sort.
    if (!std::is_sorted(order_.begin(), order_.end(), DrawsBefore)) std::sort(order_.begin(), order_.end(), DrawsBefore);
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->orderCache_.rank = static_cast<uint32_t>(i);
}

// True with a count of 0 means draw without mask clips; false means skip the drawable. `clips`
// needs room for four rectangles.
bool RenderModule::ClipsFor(const Drawable& d, const Matrix4x4& toPixels, const ClipRect& viewport, ClipRect* clips,
                            int& count) const {
    count = 0;
    const SpriteMaskInteraction interaction = d.drawMaskInteraction();
    if (interaction == SpriteMaskInteraction::None) return true;
    const SpriteMask* mask = d.orderCache_.mask;
    // Without a mask there is no inside, so inside-only drawables vanish and outside-only ones
    // show in full.
    if (!mask) return interaction == SpriteMaskInteraction::VisibleOutsideMask;
    const Bounds b = mask->bounds();
    const Vector4 p0 = toPixels * Vector4(b.min().x, b.min().y, b.center.z, 1);
    const Vector4 p1 = toPixels * Vector4(b.max().x, b.max().y, b.center.z, 1);
    // The flip to top-left pixels swaps lower and upper y, so the corners are ordered again. The
    // clip is the mask's bounding rectangle, not its outline.
    const int x0 = static_cast<int>(std::lround(std::min(p0.x, p1.x)));
    const int x1 = static_cast<int>(std::lround(std::max(p0.x, p1.x)));
    const int y0 = static_cast<int>(std::lround(std::min(p0.y, p1.y)));
    const int y1 = static_cast<int>(std::lround(std::max(p0.y, p1.y)));
    const ClipRect inside{x0, y0, x1 - x0, y1 - y0};
    if (interaction == SpriteMaskInteraction::VisibleInsideMask) {
        clips[count++] = inside;
        return !inside.Intersect(viewport).empty();
    }
    // Outside: the viewport less the mask, as up to four bands that do not overlap.
    const ClipRect in = inside.Intersect(viewport);
    // The mask misses the viewport and hides nothing, so no clip is needed.
    if (in.empty()) return true;
    // Above, below, left and right. For a 100x100 viewport and a 20x10 mask at (40, 30): 100x30 at
    // the top, 100x60 from y 40, and 40x10 on either side, 9800 pixels in all, which is 10000 less
    // the mask's 200.
    const ClipRect bands[4] = {
        {viewport.x, viewport.y, viewport.w, in.y - viewport.y},
        {viewport.x, in.y + in.h, viewport.w, viewport.y + viewport.h - (in.y + in.h)},
        {viewport.x, in.y, in.x - viewport.x, in.h},
        {in.x + in.w, in.y, viewport.x + viewport.w - (in.x + in.w), in.h},
    };
    for (const ClipRect& band : bands)
        if (!band.empty()) clips[count++] = band;
    // No band is left when the mask covers the whole viewport.
    return count > 0;
}

void RenderModule::SetTarget(RenderTexture* target) {
    backend_->SetTarget(target);
    // ToPixelRect and FlipY in DrawCamera use this height, so targets are changed through this
    // method and not on the backend directly.
    targetHeight_ = target ? target->height() : backend_->height();
}

// Expects order_ from BuildSorted and the camera's target already bound by SetTarget.
void RenderModule::DrawCamera(const Camera& camera) {
    const ClipRect viewport = ToPixelRect(camera.pixelRect(), targetHeight_);
    if (viewport.empty()) return;
    // A skybox is cleared to the plain background colour. Other flags keep what earlier cameras
    // drew.
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox)
        backend_->Clear(camera.backgroundColor, viewport);
    // The flip stands on the left, so it is applied after the camera's bottom-left pixel mapping.
    const Matrix4x4 toPixels = FlipY(targetHeight_) * camera.worldToPixelMatrix();
    context_->BeginPass(&camera, toPixels, viewport);
    const Vector3 eye = camera.transform()->position();
    const Vector3 forward = camera.transform()->forward();
    // Four is the most ClipsFor writes, one for each band around a mask.
    ClipRect clips[4];
    Bounds view;
    const bool culls = ViewRect(camera, view);
    for (size_t i = 0; i < order_.size(); ++i) {
        PrefetchAhead(order_, i);
        Drawable* d = order_[i];
        const DrawOrderCache& cache = d->orderCache_;
        // Layer 5 is drawn only when bit 5 of the mask is set.
        if (((camera.cullingMask >> cache.layer) & 1) == 0) continue;
        // Depth along the view direction, taken at the drawable's position and not its bounds: a
        // large object is dropped whole once that point leaves the near to far range.
        const float distance = glm::dot(cache.position - eye, forward);
        if (distance < camera.nearClipPlane || distance > camera.farClipPlane) continue;
        if (culls && OutOfView(*d, view)) continue;
        int clipCount = 0;
        if (!ClipsFor(*d, toPixels, viewport, clips, clipCount)) continue;
        context_->BeginDrawable(d->drawMaterial(), d->drawPropertyBlock(), clips, clipCount);
        d->Draw(*context_);
        context_->EndDrawable();
        // Each camera appends, so a drawable seen by two cameras is listed twice.
        lastDrawOrder_.push_back(d);
    }
    // Draws what is still batched while this camera's target is bound; callers switch targets
    // right after.
    context_->Flush();
    if (camera.targetTexture) camera.targetTexture->MarkDrawn();
}

void RenderModule::DrawOverlay() {
    if (overlays_.empty()) return;
    // Sorts the registered list itself, so it is nearly in order on the next frame, which is the
    // cheap case for an insertion sort.
    InsertionSort(overlays_.begin(), overlays_.end(),
                     [](const Drawable* a, const Drawable* b) { return a->drawSortingOrder() < b->drawSortingOrder(); });
    // Sorting moved the entries, and RemoveDrawable finds them by index.
    for (size_t i = 0; i < overlays_.size(); ++i) overlays_[i]->registryIndex_ = static_cast<int>(i);
    const ClipRect screen{0, 0, backend_->width(), backend_->height()};
    context_->BeginPass(nullptr, FlipY(backend_->height()), screen);
    for (Drawable* d : overlays_) {
        if (!d->drawVisible() || !d->drawObject()->activeInHierarchy()) continue;
        // No clip rectangles: sprite masks do not apply to overlays.
        context_->BeginDrawable(d->drawMaterial(), d->drawPropertyBlock(), nullptr, 0);
        d->Draw(*context_);
        context_->EndDrawable();
        lastDrawOrder_.push_back(d);
    }
    context_->Flush();
}

void RenderModule::DrawIntoTextures() {
    for (Camera* c : Camera::allCameras())
        if (c->targetTexture) {
            SetTarget(c->targetTexture.get());
            DrawCamera(*c);
        }
    // Runs even when no camera has a texture, and so also renews targetHeight_ after a window
    // resize.
    SetTarget(nullptr);
}

void RenderModule::DrawOnDemand() {
    const auto& cameras = Camera::allCameras();
    // Leaves before gathering and sorting, so such a frame costs almost nothing and the last draw
    // order and batch count stay as they were.
    if (std::none_of(cameras.begin(), cameras.end(), [](const Camera* c) { return c->targetTexture != nullptr; }))
        return;
    lastDrawOrder_.clear();
    context_->ResetBatchCount();
    BuildSorted();
    DrawIntoTextures();
    lastBatchCount_ = context_->batchCount();
    // This path never presents, so the wait here is what keeps commands from piling up.
    backend_->Finish();
}

void RenderModule::DrawFrame() {
    lastDrawOrder_.clear();
    context_->ResetBatchCount();
    BuildSorted();
    const auto& cameras = Camera::allCameras();
    // Cameras that feed textures first, so the screen's cameras can show what they drew.
    DrawIntoTextures();
    // Black behind the cameras, unless the first of them clears the whole screen anyway.
    const Camera* first = nullptr;
    for (Camera* c : cameras)
        if (!c->targetTexture && !first) first = c;
    // The exact comparison is enough: a camera covering any less than the screen just gets the
    // black clear beneath it.
    const bool firstClearsAll = first && first->pixelRect() == Rect{0, 0, static_cast<float>(Screen::width()),
                                                                    static_cast<float>(Screen::height())} &&
                                (first->clearFlags == CameraClearFlags::SolidColor ||
                                 first->clearFlags == CameraClearFlags::Skybox);
    if (!firstClearsAll) backend_->Clear(Color::Black(), {0, 0, backend_->width(), backend_->height()});
    for (Camera* c : cameras)
        if (!c->targetTexture) DrawCamera(*c);
    DrawOverlay();
    lastBatchCount_ = context_->batchCount();
}

void RenderModule::SyncDeviceScreen() {
    if (Device::screenWidth() == Screen::width() && Device::screenHeight() == Screen::height()) return;
    // Without a platform module the sizes may differ, and Device is left alone.
    if (World::Current().GetModule<PlatformModule>()) Device::SetScreenSize(Screen::width(), Screen::height());
}

void RenderModule::Render() {
    ++frame_;
    SyncDeviceScreen();
    const float dt = Time::deltaTime();
    // Comes before the checks below, so particles age the same in runs that draw nothing. Looping
    // by index stays valid if a step adds a system and the vector grows.
    for (size_t i = 0; i < particles_.size(); ++i) particles_[i]->Simulate(dt);
    if (!ok_ || !settings_.drawFrames) return;
    if (settings_.drawOnDemand) {
        DrawOnDemand();
        return;
    }
    DrawFrame();
    backend_->Present();
}

bool RenderModule::RenderCamera(const Camera& camera) {
    if (!ok_) return false;
    // Sorts anew, since objects may have moved or changed since the last frame. The drawFrames and
    // drawOnDemand settings do not hold this call back.
    BuildSorted();
    SetTarget(camera.targetTexture.get());
    DrawCamera(camera);
    SetTarget(nullptr);
    return true;
}

void RenderModule::Shutdown() {
    entries_.clear();
    overlays_.clear();
    particles_.clear();
    // Glyphs and pictures point into the ink atlas's pages, so all three go together.
    TextRenderer::Shutdown();
    PictureCache::Shutdown();
    InkAtlas::Shutdown();
}

// `out` is resized to the area, but only after the read has succeeded; on failure it is left
// untouched.
bool RenderModule::ReadInto(const ClipRect& area, Texture2D& out) {
    std::vector<uint8_t> rgba;
    if (!backend_->ReadPixels(area, rgba)) return false;
    out.Reinitialize(area.w, area.h);
    // Read-back rows come top first; texture rows go bottom first.
    const size_t row = static_cast<size_t>(area.w) * 4;
    // With three rows, row 0 read back goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < area.h; ++y)
        std::copy_n(rgba.begin() + static_cast<long>(static_cast<size_t>(y) * row), row,
                    out.rawData().begin() + static_cast<long>(static_cast<size_t>(area.h - 1 - y) * row));
    out.Apply();
    return true;
}

bool RenderModule::ReadScreen(Texture2D& out) {
    if (!ok_) return false;
    // Presenting may have swapped the frame away, so draw the same state again before reading.
    DrawFrame();
    // Particles are not stepped by the redraw. It also gives on-demand runs their screen picture,
    // since Render does not draw one there.
    return ReadInto({0, 0, backend_->width(), backend_->height()}, out);
}

bool RenderModule::ReadTexture(const RenderTexture& target, Texture2D& out) {
    if (!ok_) return false;
    // SetTarget takes a non-const pointer; here the texture is bound only to be read.
    SetTarget(const_cast<RenderTexture*>(&target));
    const bool read = ReadInto({0, 0, target.width(), target.height()}, out);
    // The screen is bound again whether or not the read worked.
    SetTarget(nullptr);
    return read;
}

bool RenderModule::SaveScreenshot(const std::filesystem::path& path) {
    // The size does not matter, as ReadInto resizes the texture.
    Texture2D frame(1, 1);
    if (!ReadScreen(frame)) {
        Debug::LogError("Screenshot " + path.string() + " not written: the " + backend_->name() +
                        " renderer has no pixels");
        return false;
    }
    return frame.SavePNG(path);
}

bool RenderModule::ScreenRectOf(const GameObject& object, Rect& out) const {
    const Renderer* r = object.GetComponent<Renderer>();
    if (!r || !r->isActiveAndEnabled()) return false;
    const auto& cameras = Camera::allCameras();
    // The last camera to draw it is the one whose picture shows it.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera* c = *it;
        // Cameras that draw into textures are passed over, since their pixels are not screen
        // positions.
        if (c->targetTexture || ((c->cullingMask >> object.layer) & 1) == 0) continue;
        const Bounds b = r->bounds();
        const Vector3 s0 = c->WorldToScreenPoint(b.min()), s1 = c->WorldToScreenPoint(b.max());
        const float x0 = std::min(s0.x, s1.x), x1 = std::max(s0.x, s1.x);
        const float y0 = std::min(s0.y, s1.y), y1 = std::max(s0.y, s1.y);
        // Flips to a top-left origin: on a screen 1080 high, y from 100 to 300 gives a top of 780
        // and a height of 200. The rectangle is not cut to the screen, so it may lie partly or
        // wholly outside.
        out = {x0, static_cast<float>(Screen::height()) - y1, x1 - x0, y1 - y0};
        return true;
    }
    return false;
}

bool ScreenRectOf(const GameObject& object, Rect& out) {
    RenderModule* m = RenderModule::Current();
    return m && m->ScreenRectOf(object, out);
}

}  // namespace eng
