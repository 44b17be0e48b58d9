#pragma once
#include <memory>

#include "engine/core/Object.h"

namespace eng {

// A cached asset with its type erased. Assets that are engine objects (prefab templates) are owned
// by the world, so the handle also watches their life token.
struct LoadedAsset {
    std::shared_ptr<void> asset;
    std::shared_ptr<LifeToken> life;

    void* get() const { return (life && !life->alive) ? nullptr : asset.get(); }
    explicit operator bool() const { return get() != nullptr; }
};

}  // namespace eng
