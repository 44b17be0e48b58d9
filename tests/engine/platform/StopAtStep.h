#pragma once
#include <string>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace eng::testing_platform {

// For the lifetime of a scope, atomic writes stop before one step, as a crash there would.
class StopAtStep {
public:
    explicit StopAtStep(std::string_view step) {
        Step() = step;
        AtomicFile::set_stepHookForTests(&Hook);
    }
    ~StopAtStep() { AtomicFile::set_stepHookForTests(nullptr); }
    StopAtStep(const StopAtStep&) = delete;
    StopAtStep& operator=(const StopAtStep&) = delete;

private:
    static std::string& Step() {
        static std::string step;
        return step;
    }
    static bool Hook(std::string_view step) { return step != Step(); }
};

}  // namespace eng::testing_platform
