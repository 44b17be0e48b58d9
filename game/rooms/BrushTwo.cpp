#include "game/rooms/BrushTwo.h"

#include "engine/core/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"

namespace {
constexpr float kTiltSeconds = 0.2f;
}  // namespace

void BrushTwo::Reflect(eng::FieldTable<BrushTwo>& t) {
    t.Inherit<Toys>();
    t.Field("myPainter", &BrushTwo::myPainter).Field("brushSize", &BrushTwo::brushSize).Field("color", &BrushTwo::color);
}

void BrushTwo::MouseDown() {
    canMove = true;
    if (myPainter) myPainter->ChooseBrushTwo(brushSize, color, true);
    // The carried brush's trail starts where it is picked up, not where the board was last
    // painted: joining from there would streak a line the child never drew.
    if (myPainter && myPainter->Paint()) {
        const eng::Vector3 pointer = eng::Input::mousePosition();
        myPainter->Paint()->lastPos = {pointer.x, pointer.y};
    }
    Toys::MouseDown();
    rotateTween.Kill();
    rotateTween = eng::DORotate(transform(), {0, 0, DragRotateZ}, kTiltSeconds);
}

// The board's own drag step, as if the finger painted on it, then the hover test of a toy
// (without its straightening: the brush stays tilted while held).
void BrushTwo::OnTouchDrag() {
    if (myPainter && myPainter->Paint()) myPainter->Paint()->DragStep();
    ToHitVesselOnDrag();
}
