/*
 * Hands a size and colour to the picker's board, or with canPaint false only stops drawing and
 * leaves both as they were.
 */
#include "game/kit/MyPainter.h"

void MyPainter::ChooseBrushTwo(int brushSize, const eng::Color& color, bool canPaint) {
    ::Paint* board = Paint();
    if (!board) return;
    board->canDraw = canPaint;
    if (!canPaint) return;
    board->brushSize = brushSize;
    board->choosedColor = color;
}
