#pragma once
#include "engine/core/Enum.h"

namespace eng {

// The standard Penner easing curves, plus linear.
ENG_ENUM(Ease, int, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
         InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
         InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce)

// The game's one default.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction for t in [0, 1]: 0 at 0 and 1 at 1 (back and elastic overshoot in between).
float EaseValue(Ease ease, float t);

}  // namespace eng
