/*
 * Joins the picker on the first frame and sends button clicks to Tap; without a Button the brush
 * is still listed and lowered with the others.
 */
#include "game/kit/Brush.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void Brush::Reflect(eng::FieldTable<Brush>& t) {
    ReflectBrush(t);
    t.Field("hua", &Brush::hua);
}

void Brush::Start() {
    JoinPicker();
    auto* button = GetComponent<eng::Button>();
    if (!button) return;
    button->onClick.Add(this, [this] {
        if (hua) eng::Destroy(hua.get());
        // Emptied so that later taps skip the Destroy.
        hua.Reset(nullptr);
        Tap();
    });
}
