/*
 * Declares a component that pairs a sound, the one field read from scene data, with a button that
 * is looked up at start.
 */
#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SoundType.h"

class MyCollButton;

// A tap plays the prop's sound once.
class ClickSound : public eng::MonoBehaviour {
public:
    SoundType sound = SoundType::none;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<ClickSound>& t) { t.Field("sound", &ClickSound::sound); }
};
