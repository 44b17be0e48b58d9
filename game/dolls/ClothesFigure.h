#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/dolls/BodyEnum.h"

class SetClothes;

// The six part sprites of a figure laid out like a doll (doll or mannequin), found once by name at
// any depth, and the outfit steps on them.
class ClothesFigure {
public:
    // Finds the part objects below figure; a missing one is skipped by every step.
    void Bind(eng::Transform* figure);

    // Every part loses its sprite.
    void Undress();
    // Sprites and positions of the outfit from the table, and the slot's clothesType. An outfit
    // missing from the table dresses nothing (logged) and the slot's type becomes normal.
    bool Dress(const std::string& outfit, SetClothes& slot);

    eng::SpriteRenderer* Part(BodyEnum part) const { return parts_[static_cast<int>(part)].get(); }

    // A sprite of the clothes atlas "yifu/clothes" (a named placeholder when the image is missing).
    static std::shared_ptr<eng::Sprite> ClothesSprite(const std::string& sprName);

private:
    std::array<eng::Ref<eng::SpriteRenderer>, 6> parts_;
};
