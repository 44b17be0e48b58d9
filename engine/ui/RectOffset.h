#pragma once
#include "engine/core/FieldTableFwd.h"

namespace eng {

// Padding inside a layout group's rect, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Reflect(FieldTable<RectOffset>& t);
};

}  // namespace eng
