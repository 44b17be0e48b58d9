/*
 * Spreads the characters of a UI text by shifting mesh vertices after the text has been laid out.
 * ModifyMesh splits the string into lines, maps each line to its range of vertices, six per
 * character, and moves every character by a number of steps times Spacing. The steps count from
 * the left edge, the right edge or the middle, depending on the anchor.
 */
#include "game/shell/TextSpacing.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

int CharacterCount(const std::string& s) {
    int n = 0;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so skipping them counts
    // characters: "é" is two bytes but counts as 1.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

TextSpacing::HorizontalAligmentType Classify(eng::TextAnchor a) {
    using A = eng::TextAnchor;
    if (a == A::UpperLeft || a == A::MiddleLeft || a == A::LowerLeft) return TextSpacing::HorizontalAligmentType::Left;
    if (a == A::UpperCenter || a == A::MiddleCenter || a == A::LowerCenter) return TextSpacing::HorizontalAligmentType::Center;
    return TextSpacing::HorizontalAligmentType::Right;
}

std::vector<TextSpacing::Line> SplitLines(const std::string& text) {
    std::vector<int> lengths;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lengths.push_back(CharacterCount(text.substr(from, at - from)));
    lengths.push_back(CharacterCount(text.substr(from)));
    std::vector<TextSpacing::Line> lines;
    for (size_t i = 0; i < lengths.size(); ++i) {
        // Ranges follow on without gaps. In "ab\nc" the first line has length 3 with its line feed
        // and covers 0 to 17, the last has length 1 and covers 18 to 23.
        const int start = i == 0 ? 0 : lines.back().EndVertexIndex + 1;
        const bool lastOfSeveral = i + 1 == lengths.size() && i > 0;
        lines.emplace_back(start, lengths[i] + (lastOfSeveral ? 0 : 1));
    }
    return lines;
}

}  // namespace

void TextSpacing::ModifyMesh(eng::VertexHelper& vh) {
    if (!enabled() || vh.currentVertCount() == 0) return;
    auto* text = GetComponent<eng::Text>();
    if (!text) {
        eng::Debug::LogError("Missing Text component");
        return;
    }
    const HorizontalAligmentType align = Classify(text->alignment());
    const std::vector<Line> lines = SplitLines(text->text());
    auto& verts = vh.vertices();
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // The last of several lines has no line feed, so 6 is added: "ab" gives 17 both there (11
        // + 6) and as an earlier line.
        const int s = line.EndVertexIndex - line.StartVertexIndex + (l + 1 == lines.size() ? 6 : 0);
        for (int j = line.StartVertexIndex; j <= line.EndVertexIndex; ++j) {
            // A computed range can run past the vertices the mesh really has.
            if (j < 0 || j >= static_cast<int>(verts.size())) continue;
            const int k = j - line.StartVertexIndex;
            float steps = 0;
            if (align == HorizontalAligmentType::Left) steps = static_cast<float>(k / 6);
            else if (align == HorizontalAligmentType::Right) steps = static_cast<float>((k - s) / 6 + 1);
            else steps = static_cast<float>(k / 6 - s / 12) + ((s / 6) % 2 == 0 ? 0.5f : 0.0f);
            verts[static_cast<size_t>(j)].position.x += Spacing * steps;
        }
    }
}

void TextSpacing::Reflect(eng::FieldTable<TextSpacing>& t) { t.Field("Spacing", &TextSpacing::Spacing); }
