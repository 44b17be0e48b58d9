/*
 * Each routine call goes to the current world's scheduler with this behaviour passed as the owner.
 * Starting is gated here on the game object being active, while the stop calls are forwarded
 * without a check.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

MonoBehaviour::~MonoBehaviour() {
    // The world stops a behaviour's routines as it goes; this covers a behaviour freed any other way.
    if (routineCount_ > 0 && World::HasCurrent()) World::Current().routines().StopAllOwnedBy(this);
}

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine) { return StartCoroutine(std::string(), std::move(routine)); }

RoutineHandle MonoBehaviour::StartCoroutine(std::string name, Routine routine) {
    // Only the object's activity is tested, so a disabled behaviour on an active object can still
    // start routines. A behaviour with no game object is refused too, and the log then shows an
    // empty object name.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine" + (name.empty() ? std::string() : " '" + name + "'") +
                        " couldn't be started because the game object '" +
                        (gameObject() ? gameObject()->name() : std::string()) + "' is inactive");
        return {};
    }
    return World::Current().routines().Start(this, std::move(name), std::move(routine));
}

void MonoBehaviour::StopCoroutine(const RoutineHandle& handle) { World::Current().routines().Stop(handle, this); }

void MonoBehaviour::StopCoroutine(std::string_view name) { World::Current().routines().StopNamed(this, name); }

void MonoBehaviour::StopAllCoroutines() { World::Current().routines().StopAllOwnedBy(this); }

}  // namespace eng
