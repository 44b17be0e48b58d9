#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/framework/LToolsEnum.h"

// The collection show both kinds of quest object share: the object is lifted into a wrapper named
// after its item, grows and sparkles, and after a second flies as a star trail into the tool bar,
// where the item gets its slot if it is still being carried by then.
class ToyCollectFlight {
public:
    static constexpr int kWrapperOrder = 150;
    static constexpr int kOwnOrder = 20;
    static constexpr float kGrowScale = 1.7f;
    static constexpr float kGrowSeconds = 0.4f;
    static constexpr float kFlightDelay = 1;
    static constexpr float kTrailLinger = 3;
    static constexpr const char* kTrailTemplate = "Effect/StarMove";

    // Returns the wrapper (under the active room, at centre).
    static eng::GameObject* Fly(eng::GameObject* object, const eng::Vector3& centre, LToolsEnum tool);
};
