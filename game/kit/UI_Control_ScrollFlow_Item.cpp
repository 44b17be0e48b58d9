/*
 * Turns an item's v into x, alpha and scale by asking the parent flow. Init has to come first:
 * until it sets parent, Drag only adds to v.
 */
#include "game/kit/UI_Control_ScrollFlow_Item.h"

#include "engine/core/GameObject.h"
#include "game/kit/UI_Control_ScrollFlow.h"

void UI_Control_ScrollFlow_Item::Init(UI_Control_ScrollFlow* flow) {
    rect.Reset(dynamic_cast<eng::RectTransform*>(transform()));
    img.Reset(GetComponent<eng::Image>());
    parent.Reset(flow);
    if (img) color = img->color();
}

void UI_Control_ScrollFlow_Item::Drag(float value) {
    v += value;
    if (!parent) return;
    p = transform()->localPosition();
    p.x = parent->GetPosition(v);
    transform()->set_localPosition(p);
    if (img) {
        // Starts from the colour stored by Init, so only alpha varies along the flow.
        eng::Color c = color;
        c.a = parent->GetApa(v);
        img->set_color(c);
    }
    sv = parent->GetScale(v);
    s = {sv, sv, 1};
    transform()->set_localScale(s);
}
