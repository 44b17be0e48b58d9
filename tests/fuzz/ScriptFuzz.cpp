// The steps of a --script file: whatever the text, every step it yields is within the limits.
#include "engine/app/Script.h"
#include "FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using eng::ScriptStep;
    for (const ScriptStep& s : eng::ParseScript(std::string(fuzz::Text(data, size)), "fuzzed.txt").steps) {
        const bool bounded = s.seconds >= 0 && s.seconds <= eng::kMaxScriptSeconds && s.frames >= 0 &&
                             s.frames <= eng::kMaxScriptFrames && s.finger >= 0 && s.finger <= eng::kMaxScriptFinger;
        if (!bounded) __builtin_trap();
    }
    return 0;
}
