/*
 * Runs the input step in a fixed order: drain SDL's events if there is a window, let the tracker
 * build its frame, then send collider callbacks from the result. Injected events enter the same
 * tracker queue directly. SDL's finger ids are mapped to small finger numbers through sdlFingers_,
 * with number 0 shared between the mouse and a touch finger. Current keeps its last look-up in two
 * file-level variables that the constructor and destructor reset.
 */
#include "engine/input/InputModule.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderModule.h"

namespace eng {

namespace {
// Input's statics are read many times a frame; the look-up is redone only when the world changes
// or a module comes or goes.
World* cachedWorld = nullptr;
InputModule* cachedModule = nullptr;
}  // namespace

InputModule::InputModule() {
    sdlFingers_.reserve(10);
    // Forces a fresh look-up, since Current may have cached a null module for this world before
    // this one was created.
    cachedWorld = nullptr;
}

InputModule::~InputModule() {
    // Destroying a module that is not the cached one leaves the cache valid.
    if (cachedModule != this) return;
    cachedWorld = nullptr;
    cachedModule = nullptr;
}

InputModule* InputModule::Current() {
    if (!World::HasCurrent()) return nullptr;
    World& world = World::Current();
    if (cachedWorld != &world) {
        // A null result is cached as well, so a world without a module is searched just once until
        // the cache is reset.
        cachedWorld = &world;
        cachedModule = world.GetModule<InputModule>();
    }
    return cachedModule;
}

void InputModule::InjectDown(int finger, const Vector2& screenPosition) { tracker_.Down(finger, screenPosition); }
void InputModule::InjectMove(int finger, const Vector2& screenPosition) { tracker_.Move(finger, screenPosition); }
void InputModule::InjectUp(int finger) { tracker_.Up(finger); }
void InputModule::InjectCancel(int finger) { tracker_.Cancel(finger); }

void InputModule::Input() {
    RenderModule* render = RenderModule::Current();
    if (render && render->hasWindow()) PollWindowEvents(*render);
    // Must follow the polling, so this step's events count now, and precede the callbacks, which
    // read the flags it sets.
    tracker_.BuildFrame();
    pointerEvents_.Update(tracker_);
}

void InputModule::PollWindowEvents(RenderModule& render) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleWindowEvent(e, render);
        HandlePointerEvent(e, render);
    }
}

void InputModule::HandleWindowEvent(const SDL_Event& e, RenderModule& render) {
    switch (e.type) {
        case SDL_QUIT:
            World::Current().Quit();
            break;
        case SDL_KEYDOWN:
            // Key repeats are skipped, otherwise holding F11 would keep switching back and forth.
            if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) render.ToggleFullscreen();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) render.OnWindowResized();
            // Fingers and buttons held when the window loses focus never see their release.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // This only queues the cancels; BuildFrame applies them later in the same step.
                // With the map cleared, a late motion or release from one of these fingers finds
                // no number and is ignored.
                tracker_.CancelAll();
                sdlFingers_.clear();
            }
            break;
        default:
            break;
    }
}

void InputModule::HandlePointerEvent(const SDL_Event& e, RenderModule& render) {
    // SDL also reports a touch screen's fingers as a mouse; the fingers themselves are used instead.
    const bool fromMouse = (e.type == SDL_MOUSEMOTION && e.motion.which != SDL_TOUCH_MOUSEID) ||
                           ((e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) &&
                            e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT);
    // While a touch finger owns number 0 the mouse is ignored, so two devices never steer the same
    // finger at once.
    if (fromMouse && FingerTaken(Input::kPrimaryFinger)) return;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Sent with no button held too, which is how the hover position follows the mouse.
            if (fromMouse) tracker_.Move(Input::kPrimaryFinger, render.WindowToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (fromMouse) tracker_.Down(Input::kPrimaryFinger, render.WindowToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (fromMouse) tracker_.Up(Input::kPrimaryFinger);
            break;
        case SDL_FINGERDOWN:
            tracker_.Down(AssignFinger(e.tfinger.fingerId), render.NormalizedWindowToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (const int finger = FingerOf(e.tfinger.fingerId); finger >= 0)
                tracker_.Move(finger, render.NormalizedWindowToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (const int finger = FingerOf(e.tfinger.fingerId); finger >= 0) {
                tracker_.Up(finger);
                // The number is free at once although the Up is still queued. If finger 1 lifts
                // and another lands in the same poll, the newcomer also gets 1, and the tracker
                // holds its Down back until the old touch has shown its end.
                ReleaseFinger(e.tfinger.fingerId);
            }
            break;
        default:
            break;
    }
}

int InputModule::AssignFinger(int64_t sdlId) {
    if (const int known = FingerOf(sdlId); known >= 0) return known;
    int finger = Input::kPrimaryFinger;
    // Both tests are needed: IsHeld sees a held mouse, which has no entry in sdlFingers_, and
    // FingerTaken sees a finger whose Down is still queued. With the mouse held, two fingers
    // landing get 1 and 2.
    if (tracker_.IsHeld(finger) || FingerTaken(finger))
        for (finger = 1; FingerTaken(finger); ++finger) {
        }
    sdlFingers_.push_back({sdlId, finger});
    return finger;
}

int InputModule::FingerOf(int64_t sdlId) const {
    for (const SdlFinger& f : sdlFingers_)
        if (f.sdlId == sdlId) return f.finger;
    return -1;
}

void InputModule::ReleaseFinger(int64_t sdlId) {
    std::erase_if(sdlFingers_, [sdlId](const SdlFinger& f) { return f.sdlId == sdlId; });
}

bool InputModule::FingerTaken(int finger) const {
    return std::any_of(sdlFingers_.begin(), sdlFingers_.end(),
                       [finger](const SdlFinger& f) { return f.finger == finger; });
}

}  // namespace eng
