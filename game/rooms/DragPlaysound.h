#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/Toys.h"

// A toy that sounds while it is carried (a rattle).
class DragPlaysound : public Toys {
public:
    SoundType soundType = SoundType::none;
    AudioSourceItemHandle sourceItem;

    void MouseDown() override;
    void MouseUp() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<DragPlaysound>& t);
};
