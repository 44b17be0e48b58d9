#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/ui/LayoutInterfaces.h"

namespace eng {

ENG_ENUM(FitMode, int, Unconstrained, MinSize, PreferredSize)

// Sizes its own rect to what its layout elements ask for (a text's preferred size, a layout
// group's total), per axis, keeping the anchors.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    static void Reflect(FieldTable<ContentSizeFitter>& t);

private:
    void Fit(int axis);
};

}  // namespace eng
