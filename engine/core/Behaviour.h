#pragma once
#include "engine/core/Component.h"

namespace eng {

// A component that can be switched on and off, with the lifecycle hooks around that.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    // Enabled, on an object active in the hierarchy, and past its OnEnable.
    bool isActiveAndEnabled() const { return running_; }
    bool awoken() const { return awoken_; }

    // Runs when the object first becomes active in the hierarchy, even while disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Runs at the end of the frame the object or component was destroyed in (only if it woke).
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
};

}  // namespace eng
