#pragma once
#include <memory>

#include "game/interaction/ITf.h"

namespace eng {
class MaterialPropertyBlock;
}

// An item that water tints: it keeps the property block of its tint.
class IInWaterGoods : public ITf {
public:
    virtual std::shared_ptr<eng::MaterialPropertyBlock> mpb() const = 0;
    virtual void set_mpb(std::shared_ptr<eng::MaterialPropertyBlock> block) = 0;
};
