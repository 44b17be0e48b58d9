#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class SortingGroup;
class Transform;
class SpriteMask;

// What the render module works out to sort one drawable: its sorting groups and mask, cached
// against its transform's version and the module's group and mask generations, and the levels it
// sorts by. It lives on the drawable, so an object switched off and on again keeps it.
struct DrawOrderCache {
    // Nested sorting groups deeper than this sort as their innermost groups.
    static constexpr int kMaxLevels = 5;

    // One level of the sort: a sorting group, or the drawable itself last.
    struct Level {
        int layer = 0;
        int order = 0;
        float z = 0;
        // The level's object's Transform::hierarchyIndex.
        uint32_t place = 0;
        const void* node = nullptr;
    };

    // Read once a frame: the drawable's object and transform, its layer and world position
    // (for the cameras), and the levels it sorts by. Kept first, on the lines read most.
    const GameObject* object = nullptr;
    const Transform* transform = nullptr;
    Vector3 position{0, 0, 0};
    int layer = 0;
    // Its place in the last order it was sorted into (none yet: the largest value).
    uint32_t rank = UINT32_MAX;
    int levelCount = 0;
    Level levels[kMaxLevels];
    // 0: never worked out.
    uint64_t version = 0, groupGeneration = 0, maskGeneration = 0;
    // Outermost first.
    SortingGroup* groups[kMaxLevels - 1] = {};
    int groupCount = 0;
    SpriteMask* mask = nullptr;
};

}  // namespace eng
