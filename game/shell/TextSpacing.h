#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Enum.h"
#include "engine/ui/BaseMeshEffect.h"

// Letter spacing for a UI text: moves each character's six vertices sideways, by the text's
// horizontal anchoring.
class TextSpacing : public eng::BaseMeshEffect {
public:
    ENG_NESTED_ENUM(HorizontalAligmentType, int, Left, Center, Right)

    // The vertices of one line: six per character, the line feed counted as a character.
    class Line {
    public:
        Line(int startVertexIndex, int length)
            : StartVertexIndex(startVertexIndex), EndVertexIndex(startVertexIndex + length * 6 - 1), VertexCount(length * 6) {}
        const int StartVertexIndex;
        const int EndVertexIndex;
        const int VertexCount;
    };

    float Spacing = 1.0f;

    void ModifyMesh(eng::VertexHelper& vh) override;

    static void Reflect(eng::FieldTable<TextSpacing>& t);
};
