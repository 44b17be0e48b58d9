#pragma once
// Placeholder until the routine runtime lands.
namespace eng {
class MonoBehaviour;
class Routine {};
class RoutineHandle {};
class RoutineScheduler {
public:
    void ResumeFramePass() {}
    void ResumeEndOfFramePass() {}
    void StopAllOwnedBy(const MonoBehaviour*) {}
};
}  // namespace eng
