#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A board's brush picker: choosing a brush lifts it, lowers the others and hands its size and
// colour to the board; choosing nothing stops the board. The brushes join on their first frame.
template <class Board, class BrushT>
class BrushPicker : public eng::MonoBehaviour {
public:
    eng::Ref<Board> _paint;
    std::vector<eng::Ref<BrushT>> brushes;

    // The board; when the data names none, the first one on this object or below it.
    Board* Paint() {
        if (!_paint) _paint.Reset(GetComponentInChildren<Board>());
        return _paint.get();
    }

    void ChooseBrush(BrushT* choosedBrush, bool canPaint) {
        for (const eng::Ref<BrushT>& brush : brushes)
            if (brush) brush->SetChoose(false);
        Board* board = Paint();
        if (!board) return;
        board->canDraw = canPaint;
        if (!canPaint || !choosedBrush) return;
        choosedBrush->SetChoose(true);
        board->brushSize = choosedBrush->brushSize;
        board->choosedColor = choosedBrush->color;
    }

protected:
    template <class T>
    static void ReflectPicker(eng::FieldTable<T>& t) {
        t.Field("_paint", &T::_paint);
    }
};
