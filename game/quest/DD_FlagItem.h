#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/MyCollButton.h"
#include "game/quest/DD_BoneShelf.h"

// A flag beside a bone shelf: a tap opens the shelf when shut and shuts it when open.
class DD_FlagItem : public MyCollButton {
public:
    eng::Ref<DD_BoneShelf> boneShelf;

    void Start() override;

    static void Reflect(eng::FieldTable<DD_FlagItem>& t);

private:
    eng::Ref<eng::SpriteRenderer> SR;
};
