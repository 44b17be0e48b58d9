#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// A full-screen veil that fades out over a second and then goes away for good.
class LoadingPanel : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Image> image;
    float value = 1;

    void Awake() override { image.Reset(GetComponent<eng::Image>()); }
    void Update() override;

    static void Reflect(eng::FieldTable<LoadingPanel>&) {}
};
