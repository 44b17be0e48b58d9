#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

// Fits its camera's view to the screen's shape: 5.4 on screens wider than 16:9, 7.2 on screens
// narrower than 4:3, and in between a straight run from one to the other.
class A111 : public eng::MonoBehaviour {
public:
    static constexpr float kWideSize = 5.4f;
    static constexpr float kNarrowSize = 7.2f;
    static constexpr float kWide = 16.0f / 9;
    static constexpr float kNarrow = 4.0f / 3;

    void Start() override;
    static float SizeFor(float aspect);

    static void Reflect(eng::FieldTable<A111>&) {}
};
