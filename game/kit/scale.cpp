#include "game/kit/scale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void scale::Update() {
    const float dt = eng::Time::deltaTime();
    time += dt;
    if (time < scaletiem) return;
    // is_scale is the shrinking direction; it turns only at the ends of the swing.
    if (Value >= kHigh) is_scale = true;
    else if (Value <= kLow) is_scale = false;
    Value += is_scale ? -speed * dt : speed * dt;
    transform()->set_localScale({Value, Value, Value});
}

void scale::Reflect(eng::FieldTable<scale>& t) {
    t.Field("Value", &scale::Value).Field("speed", &scale::speed).Field("scaletiem", &scale::scaletiem);
}
