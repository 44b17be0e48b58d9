#include "game/kit/SpriteAlpha.h"

#include "engine/core/Time.h"

void SpriteAlpha::Update() {
    // change is the rising direction; it turns only at the ends of the swing.
    if (alpha <= kLow) change = true;
    else if (alpha >= kHigh) change = false;
    const float step = Speed * eng::Time::deltaTime();
    alpha += change ? step : -step;
    if (Logo) Logo->set_color({1, 1, 1, alpha});
}

void SpriteAlpha::Reflect(eng::FieldTable<SpriteAlpha>& t) {
    t.Field("Logo", &SpriteAlpha::Logo).Field("alpha", &SpriteAlpha::alpha).Field("Speed", &SpriteAlpha::Speed);
}
