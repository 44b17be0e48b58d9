#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/dolls/Chair.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"

// A seat instrument (a piano stool, a drum seat): it plays its part while a doll sits on it and
// shows its parent's second child (the notes) meanwhile. A band part plays in step with the band.
class ChairTrue : public Chair {
public:
    SoundType soundType = SoundType::none;
    AudioSourceItemHandle sourceItem;
    // Straighten the seated doll's limbs.
    bool needrotate = false;
    // A band part: it mutes the room's music and joins the band.
    bool needClose = false;

    void Start() override;

    static void Reflect(eng::FieldTable<ChairTrue>& t);

private:
    void Seated(Goods* doll);
    void Emptied();
    void ShowEffect(bool on);

    eng::Ref<AudioSourceItem> bandPlayer_;
};
