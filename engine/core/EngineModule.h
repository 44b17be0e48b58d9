#pragma once

namespace eng {

// A platform subsystem plugged into the frame (physics, input, sound, rendering, queues).
// The world calls each hook once a frame, modules in the order they were added.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // Step 1, after time advanced: drain queues, advance clocks.
    virtual void BeginFrame() {}
    // Step 2, after FixedUpdate of every behaviour: the physics step and its contact callbacks.
    virtual void FixedStep() {}
    // Step 3: poll events, build the touch list, pointer callbacks.
    virtual void Input() {}
    // Step 10.
    virtual void Render() {}
    // Last, after the end-of-frame routines: work that gathers the whole frame's requests.
    virtual void EndFrame() {}
    // Once, when the world shuts down, after every object's OnDisable/OnDestroy ran.
    virtual void Shutdown() {}
};

}  // namespace eng
