/*
 * Finds a figure's part renderers by name, then clears them or dresses them from the outfit table.
 * Bind has to run first, since the other steps work on the references it stores. Dress does not
 * clear old sprites itself, so Undress is what removes a previous outfit.
 */
#include "game/dolls/ClothesFigure.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLoaders.h"
#include "game/dolls/ClothesSavePos.h"
#include "game/dolls/SetClothes.h"
#include "game/framework/FindHelper.h"

void ClothesFigure::Bind(eng::Transform* figure) {
    for (BodyEnum part : kAllBodyParts) {
        eng::Transform* found = FindHelper::FindChild(figure, eng::EnumName(part));
        // Reset also runs for a part that was not found, so binding to another figure leaves no
        // renderer of the old one behind.
        parts_[static_cast<int>(part)].Reset(found ? found->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr);
    }
}

void ClothesFigure::Undress() {
    for (const auto& part : parts_)
        if (eng::SpriteRenderer* sr = part.get()) sr->set_sprite(nullptr);
}

bool ClothesFigure::Dress(const std::string& outfit, SetClothes& slot) {
    const SerClothesData& table = ClothesSavePos::Instance()->DataInfo();
    const auto entry = table.AllClothesData.find(outfit);
    if (entry == table.AllClothesData.end()) {
        eng::Debug::LogWarning("outfit \"" + outfit + "\" is not in the outfit table ClothesData; left undressed");
        // The slot's type is reset here, or it would still tell of the outfit worn before.
        slot.clothesType = clothesType::normal;
        return false;
    }
    slot.clothesType = static_cast<clothesType>(entry->second.clothesType);
    for (const auto& [part, piece] : entry->second.clothesPosDic) {
        eng::SpriteRenderer* sr = Part(part);
        if (!sr) continue;
        // An empty name keeps the sprite the part has; the position below is still applied.
        if (!piece.sprName.empty()) sr->set_sprite(ClothesSprite(piece.sprName));
        sr->transform()->set_localPosition({piece.clothesPos.x, piece.clothesPos.y, 0});
    }
    return true;
}

std::shared_ptr<eng::Sprite> ClothesFigure::ClothesSprite(const std::string& sprName) {
    return eng::LoadSprite("yifu/clothes/" + sprName);
}
