/*
 * Turns G by a fixed angle per frame, so its speed follows the frame rate.
 */
#include "game/kit/Translate.h"

void Translate::Update() {
    t = kStepDegrees;
    if (G) G->transform()->Rotate({0, 0, t});
}
