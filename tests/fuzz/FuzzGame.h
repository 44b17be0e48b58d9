#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/testing/Harness.h"
#include "game/GameComponents.h"

namespace fuzz {

// The game's engine, headless, on the shipped assets, built once for the whole run: loaders that
// reach resources, the component registry or behaviours need a running world.
inline eng::testing::Harness& Game() {
    static eng::testing::Harness* harness = [] {
        RegisterGameComponents();
        return new eng::testing::Harness(eng::testing::HarnessOptions::Undrawn());
    }();
    // Every input logs; the capture is emptied so a long run does not grow.
    harness->log().Clear();
    return *harness;
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace fuzz
