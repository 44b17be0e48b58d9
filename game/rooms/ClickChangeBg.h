#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"
#include "game/interaction/MyCollButton.h"

// A music switch: while it is on its music plays over the room; the room's music comes back when
// the last switch of the room that is on goes off. Its first child is the "on" picture, which
// another behaviour of the prop shows and hides; the switch reads it before that behaviour runs.
class ClickChangeBg : public eng::MonoBehaviour {
public:
    SoundType soundType = SoundType::none;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void OnClick();

    static void Reflect(eng::FieldTable<ClickChangeBg>& t);
};
