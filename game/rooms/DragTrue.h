#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/Toys.h"

// A toy that sounds and shows its first child (an effect) while it is carried. Its sound
// SelectRoom_Bg stands for none: the effect alone.
class DragTrue : public Toys {
public:
    SoundType soundType = SoundType::none;
    AudioSourceItemHandle sourceItem;

    void MouseDown() override;
    void MouseUp() override;
    // Switched off while carried (its scene left under the finger), it falls silent all the same.
    void OnDisable() override;

    static void Reflect(eng::FieldTable<DragTrue>& t);

private:
    void ShowEffect(bool on);
};
