#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

// On a camera: follows NotchScreen's viewport, leaves a band at the top for a shown banner, and
// makes sure a black camera paints what no camera covers.
class NotchScreen_Cam : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Camera> cam;

    void Start() override;
    void OnDestroy() override;
    void SetCamRect(const eng::Rect& rect);
    void SetSizeH(float pixels);
    void Reset();

    static void Reflect(eng::FieldTable<NotchScreen_Cam>&) {}
};
