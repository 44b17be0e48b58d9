#pragma once
#include <optional>
#include <string_view>

#include "game/framework/SceneNameType.h"

// The development option that takes a run straight to one scene: the main engine scene starts
// at once, and its first arrival is followed by an ordinary switch into the scene.
class DevStartScene {
public:
    // False (and nothing set) when the name is no scene member.
    static bool Set(std::string_view name);
    static void Clear() { pending_.reset(); }
    // The scene still to go to, handed out once.
    static std::optional<SceneNameType> Take();

private:
    static inline std::optional<SceneNameType> pending_;
};
