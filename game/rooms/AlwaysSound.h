#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"

// The pool's water murmur: a quiet loop while the object is enabled. Only the water sound loops;
// any other sound keeps the prop silent.
class AlwaysSound : public eng::MonoBehaviour {
public:
    static constexpr float kWaterVolume = 0.26f;

    SoundType soundType = SoundType::none;
    AudioSourceItemHandle sourceItem;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<AlwaysSound>& t);
};
