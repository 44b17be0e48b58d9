#pragma once
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {

class Collider2D;
struct Collision2D;

// A scripted behaviour: the frame hooks, resumable routines and the pointer and contact callbacks.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Runs once per lifetime, before the first Update, the first frame the behaviour runs enabled.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}

    // Pointer callbacks from the collider on this object (the primary pointer).
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    // Contact callbacks, after the physics step; they reach disabled behaviours too.
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}

    // Starts a routine owned by this behaviour: it runs at once up to its first wait and is
    // stopped when the object is deactivated or destroyed. Refused, with a log line, while the
    // object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(std::string name, Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    bool started() const { return started_; }

private:
    friend class World;
    friend class RoutineScheduler;
    int routineCount_ = 0;  // lets deactivation skip the routine search when there are none
    bool started_ = false;
    bool startQueued_ = false;
    size_t updateSlot_ = 0;
};

}  // namespace eng
