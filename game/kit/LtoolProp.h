#pragma once
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/interaction/DontDestory.h"

// What the tool bar, the drag proxy and the hint book show of one quest item.
struct LtoolProp {
    std::shared_ptr<eng::Sprite> spr;  // none until the item has a picture
    std::string name_zh;
    std::string name_en;

    const std::string& Name_Language() const { return DontDestory::Iszh() ? name_zh : name_en; }
};
