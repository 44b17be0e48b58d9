#pragma once
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"

// An event whose listeners receive a viewport rectangle.
using VantorEvent_Rect = eng::Event<eng::Rect>;
