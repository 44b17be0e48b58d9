/*
 * Scrolls a UI strip by shifting the anchored position of its own RectTransform, which Awake looks
 * up and Update does without when there is none.
 */
#include "game/kit/LunBoUI.h"

#include "engine/core/GameObject.h"

void LunBoUI::Awake() { rectTransform.Reset(dynamic_cast<eng::RectTransform*>(transform())); }

void LunBoUI::Update() {
    if (!rectTransform) return;
    eng::Vector2 p = rectTransform->anchoredPosition();
    p.x -= speed;
    // Adding Addx keeps the overshoot: at -103 with Untilposx -100 and Addx 200 the strip lands on
    // 97.
    if (p.x <= Untilposx) p.x += Addx;
    rectTransform->set_anchoredPosition(p);
}

void LunBoUI::Reflect(eng::FieldTable<LunBoUI>& t) {
    t.Field("Untilposx", &LunBoUI::Untilposx).Field("Addx", &LunBoUI::Addx).Field("speed", &LunBoUI::speed);
}
