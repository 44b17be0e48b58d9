#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// Widens a camera's orthographic size on screens narrower than the design, so the whole design
// width stays visible.
class CamMatchWidth : public eng::MonoBehaviour {
public:
    float width = 1920;
    float height = 1080;
    bool isExpand = false;

    void Awake() override;

    static void Reflect(eng::FieldTable<CamMatchWidth>& t);
};
