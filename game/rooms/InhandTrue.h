#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/Toys.h"

// A hand instrument (a guitar, a microphone): it plays while a doll holds it and shows its first
// child (the notes) meanwhile. A band part plays in step with the band.
class InhandTrue : public Toys {
public:
    static constexpr const char* kHandHolder = "HandStuffParent";

    SoundType soundType = SoundType::none;
    AudioSourceItemHandle sourceItem;
    bool needClose = false;

    void MouseDown() override;
    void MouseUp() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<InhandTrue>& t);

private:
    bool InHand() const;
    void ShowEffect(bool on);

    eng::Ref<AudioSourceItem> bandPlayer_;
};
