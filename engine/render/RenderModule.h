#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Enum.h"
#include "engine/core/RectTransform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Drawable.h"

namespace eng {

class Camera;
class GameObject;
class RenderBackend;
class RenderTexture;
class ParticleSystem;
class SortingGroup;
class SpriteMask;
class Texture2D;

ENG_ENUM(RenderBackendKind, int, Null, Sdl)

struct RenderSettings {
    RenderBackendKind backend = RenderBackendKind::Null;
    // No window: SDL's offscreen video driver with EGL (software renderer when no GL context).
    bool headless = true;
    int width = 1920;
    int height = 1080;
    std::string windowTitle = "Playhouse";
    // False: frames are simulated but not drawn (long headless runs whose checks need no pixels).
    bool drawFrames = true;
    // Headless runs that nobody watches: the screen is drawn only when something reads it (a
    // screenshot, a read-back); cameras that draw into textures still draw every frame, since
    // what they draw may be shown or read later. False draws every frame, as a window does.
    bool drawOnDemand = false;
};

// Draws every enabled camera by depth, then the overlay drawables, into the window or the
// headless frame. Renderers and UI canvases register themselves while they are enabled.
class RenderModule : public EngineModule {
public:
    explicit RenderModule(RenderSettings settings = {});
    ~RenderModule() override;

    // The module of the current world, or nullptr.
    static RenderModule* Current();

    // False when the backend could not start (e.g. a window without a display); error() says why.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    const RenderSettings& settings() const { return settings_; }
    // The backend's name: "null", "opengl", "software"...
    std::string backendName() const;
    bool hasWindow() const;

    // Window (used by the input module).
    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // Called on a window resize event: updates Screen and the frame size.
    void OnWindowResized();
    // The SDL window id events carry (0 when there is no window).
    uint32_t windowId() const;
    // SDL mouse coordinates (window points, top-left origin) → our screen pixels (bottom-left).
    Vector2 WindowToScreen(float x, float y) const;
    // SDL touch coordinates (0..1 of the window, top-left origin) → screen pixels.
    Vector2 NormalizedWindowToScreen(float x, float y) const;

    // Draw list.
    void AddDrawable(Drawable* d, DrawPass pass = DrawPass::World);
    void RemoveDrawable(Drawable* d);
    // Particle systems the module steps each frame, in game time.
    void AddParticleSystem(ParticleSystem* p);
    void RemoveParticleSystem(ParticleSystem* p);
    // Sorting groups and masks tell the module when they change so cached look-ups refresh.
    void NotifyGroupsChanged() { ++groupGeneration_; }
    void NotifyMasksChanged() { ++maskGeneration_; }

    // The frame.
    void Render() override;
    void Shutdown() override;
    // Draws one camera into its target now (Camera::Render).
    bool RenderCamera(const Camera& camera);

    // PNG of the last frame drawn to the screen; false and a log line when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& path);
    // The last frame's pixels (the null backend gives none: false).
    bool ReadScreen(Texture2D& out);
    bool ReadTexture(const RenderTexture& target, Texture2D& out);

    // For the app's dump: the screen rectangle (pixels, origin TOP-LEFT) of an object's renderer
    // under the first camera that draws it. False when it has no renderer or no camera sees it.
    bool ScreenRectOf(const GameObject& object, Rect& out) const;

    // Inspection for tests and the dump: the drawables of the last camera pass, in draw order.
    const std::vector<const Drawable*>& lastDrawOrder() const { return lastDrawOrder_; }
    int lastBatchCount() const { return lastBatchCount_; }
    // The backend itself, for the benchmark's bare loop.
    RenderBackend& backend() { return *backend_; }
    int frameCount() const { return frame_; }

private:
    void DrawFrame();
    void DrawIntoTextures();
    // A frame of a run drawn on demand: only the cameras that feed textures.
    void DrawOnDemand();
    void BuildSorted();
    void DrawCamera(const Camera& camera);
    void DrawOverlay();
    void RefreshCache(Drawable& d);
    void BuildLevels(Drawable& d);
    static bool DrawsBefore(const Drawable* a, const Drawable* b);
    static void PrefetchAhead(const std::vector<Drawable*>& list, size_t i);
    // Clip rectangles of a masked drawable; false when it shows nowhere.
    bool ClipsFor(const Drawable& d, const Matrix4x4& toPixels, const ClipRect& viewport, ClipRect* clips,
                  int& count) const;
    void SetTarget(RenderTexture* target);
    // The platform's Device reports the screen the window has.
    void SyncDeviceScreen();
    bool ReadInto(const ClipRect& area, Texture2D& out);

    RenderSettings settings_;
    std::unique_ptr<RenderBackend> backend_;
    std::unique_ptr<DrawContext> context_;
    bool ok_ = false;
    std::string error_;
    bool fullscreen_ = false;
    std::vector<Drawable*> entries_;
    std::vector<Drawable*> overlays_;
    std::vector<ParticleSystem*> particles_;
    std::vector<Drawable*> order_;
    std::vector<const Drawable*> lastDrawOrder_;
    uint64_t groupGeneration_ = 1, maskGeneration_ = 1;
    int lastBatchCount_ = 0;
    int frame_ = 0;
    int targetHeight_ = 0;
};

// Shorthand for RenderModule::Current()->ScreenRectOf (false without a render module).
bool ScreenRectOf(const GameObject& object, Rect& out);

}  // namespace eng
