#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// Sets a camera's orthographic size by the screen's ratio to the design's.
class CameraUtil : public eng::MonoBehaviour {
public:
    float width = 1920;
    float height = 1080;

    void Awake() override;

    static void Reflect(eng::FieldTable<CameraUtil>& t);
};
