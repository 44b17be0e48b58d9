#pragma once
#include "engine/ui/RectMask2D.h"

namespace eng {

// The stencil mask of scene data, clipping like RectMask2D; showMaskGraphic hides the mask's own
// image when false.
class Mask : public RectMask2D {
public:
    bool showMaskGraphic = true;

    static void Reflect(FieldTable<Mask>& t);
};

}  // namespace eng
