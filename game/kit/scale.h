#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

// A breathing pulse that invites a look: after `scaletiem` seconds the object's scale swings
// between 0.85 and 1 at `speed` per second, turning at each end.
class scale : public eng::MonoBehaviour {
public:
    static constexpr float kLow = 0.85f;
    static constexpr float kHigh = 1;

    float Value = 1;
    float time = 0;
    bool is_scale = false;
    float speed = 0.6f;
    float scaletiem = 2;

    void Update() override;

    static void Reflect(eng::FieldTable<scale>& t);
};
