#pragma once
#include "engine/core/Event.h"

namespace eng {
class Transform;
}
class Goods;
class Vessel;

// The receptor and item event types: one argument, listeners in the order they were added.
using VantorEvent_Goods = eng::Event<Goods*>;
using VantorEvent_Tf = eng::Event<eng::Transform*>;
using VantorEvent_Vessel = eng::Event<Vessel*>;
