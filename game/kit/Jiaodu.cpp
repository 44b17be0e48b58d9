#include "game/kit/Jiaodu.h"

#include "engine/core/GameObject.h"
#include "game/kit/AnimChoice.h"

void Jiaodu::Changeangle() {
    if (all.empty()) return;
    // Another angle than the last, drawn uniformly (a single angle is always the one).
    index = NextAnimIndex(all.size(), false, index);
    transform()->set_localEulerAngles(all[static_cast<size_t>(index)]);
}
