/*
 * Switches a behaviour on or off and runs the matching hook. enabled_ holds what was asked for,
 * while running_ keeps OnEnable and OnDisable paired.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

namespace eng {

void Behaviour::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject* go = gameObject();
    // Only the flag changes while the object is inactive, or the behaviour is unwoken or being
    // destroyed.
    if (!go || !go->activeInHierarchy() || !awoken_ || pendingDestroy()) return;
    World& w = World::Current();
    if (on && !running_) {
        running_ = true;
        w.InvokeHook(this, "OnEnable", &Behaviour::OnEnable);
        if (auto* mb = dynamic_cast<MonoBehaviour*>(this)) w.QueueStart(mb);
    } else if (!on && running_) {
        running_ = false;
        w.InvokeHook(this, "OnDisable", &Behaviour::OnDisable);
    }
}

}  // namespace eng
