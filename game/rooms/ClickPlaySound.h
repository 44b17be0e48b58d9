#pragma once
#include "engine/core/FieldTableFwd.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/MyCollButton.h"

// A tap target that plays one sound; a tap while its own sound plays starts it again.
class ClickPlaySound : public MyCollButton {
public:
    SoundType soundType = SoundType::none;

    void Start() override;

    static void Reflect(eng::FieldTable<ClickPlaySound>& t);

private:
    void Play();

    AudioSourceItemHandle sourceItem;
};
