#include "engine/core/MonoBehaviour.h"

namespace eng {

MonoBehaviour::~MonoBehaviour() = default;

RoutineHandle MonoBehaviour::StartCoroutine(Routine) { return {}; }
RoutineHandle MonoBehaviour::StartCoroutine(std::string, Routine) { return {}; }
void MonoBehaviour::StopCoroutine(const RoutineHandle&) {}
void MonoBehaviour::StopCoroutine(std::string_view) {}
void MonoBehaviour::StopAllCoroutines() {}

}  // namespace eng
