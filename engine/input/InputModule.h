#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/input/ColliderPointerEvents.h"
#include "engine/input/TouchTracker.h"

union SDL_Event;

namespace eng {

class RenderModule;

// The input step of the frame: reads the window's events when there is a window (quit, F11 for
// full screen, resizes, mouse and touch screen), takes injected pointer events from the harness
// and scripts, builds this frame's touch list and sends the collider pointer callbacks. Real and
// injected events go through the same path, so they give the same touches.
class InputModule : public EngineModule {
public:
    InputModule();
    ~InputModule() override;

    // The current world's module (nullptr when it has none).
    static InputModule* Current();

    // Pointer events in screen pixels (origin bottom-left); they take effect in the next input
    // step. Finger 0 is the primary pointer (the mouse).
    void InjectDown(int finger, const Vector2& screenPosition);
    void InjectMove(int finger, const Vector2& screenPosition);
    void InjectUp(int finger);
    void InjectCancel(int finger);

    const TouchTracker& touches() const { return tracker_; }

    void Input() override;

private:
    struct SdlFinger {
        int64_t sdlId;
        int finger;
    };
    void PollWindowEvents(RenderModule& render);
    void HandleWindowEvent(const SDL_Event& e, RenderModule& render);
    void HandlePointerEvent(const SDL_Event& e, RenderModule& render);
    // A touch screen's first finger is the primary pointer while the mouse is up; later fingers
    // take the lowest free id from 1.
    int AssignFinger(int64_t sdlId);
    int FingerOf(int64_t sdlId) const;
    void ReleaseFinger(int64_t sdlId);
    bool FingerTaken(int finger) const;

    TouchTracker tracker_;
    ColliderPointerEvents pointerEvents_;
    std::vector<SdlFinger> sdlFingers_;
};

}  // namespace eng
