#pragma once
#include <functional>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/TouchItem.h"

class SetClothes;
class UndressedClothes;

// A hanger: an endless supply of its outfit. A touch pulls out a garment under the finger while
// the hanger keeps showing the outfit.
class WardrobeClothes : public TouchItem {
public:
    eng::Ref<SetClothes> setclothes;
    std::function<void(const std::string&)> onChangeClose;
    eng::Ref<eng::SpriteRenderer> clothes_SR;
    eng::Ref<UndressedClothes> undressClothes;

    void Awake() override;
    void Start() override;
    void MouseDown();

    static void Reflect(eng::FieldTable<WardrobeClothes>& t);
};
