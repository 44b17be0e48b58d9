#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class UI_Control_ScrollFlow;

// One picture of the cover-flow carousel: its place `v` along the flow (0.5 is the centre) gives
// its x, scale and alpha through the carousel's curves.
class UI_Control_ScrollFlow_Item : public eng::MonoBehaviour {
public:
    eng::Ref<UI_Control_ScrollFlow> parent;
    eng::Ref<eng::RectTransform> rect;
    eng::Ref<eng::Image> img;
    float v = 0;
    eng::Vector3 p{0, 0, 0};
    eng::Vector3 s{1, 1, 1};
    float sv = 0;
    eng::Color color = eng::Color::White();

    void Init(UI_Control_ScrollFlow* flow);
    // Moves the item by value along the flow and lays it out at its new place.
    void Drag(float value);

    static void Reflect(eng::FieldTable<UI_Control_ScrollFlow_Item>&) {}
};
