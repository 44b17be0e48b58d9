/*
 * Turns anchors in the text into blue labels and finds out which label a tap has hit. When the
 * mesh is built, GetOutputText rewrites the text and records each label's vertex range, and
 * MeasureBoxes then turns those ranges into boxes from the finished vertices. A click is converted
 * to local coordinates and tested against these boxes. The link records are shared by all these
 * steps and are filled anew with each mesh.
 */
#include "game/services/HyperlinkText.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/framework/OutboundLink.h"

namespace {

// The text mesh gives every drawn character one quad of two triangles.
constexpr int kVerticesPerCharacter = 6;

struct Anchor {
    size_t begin, end;  // the whole <a href="...">...</a>
    std::string link, label;
};

// The next <a href="link">label</a> from `from`: a non-empty link without quotes, the label up to
// the first "</a>" on the same line.
std::optional<Anchor> NextAnchor(const std::string& text, size_t from) {
    static constexpr std::string_view kOpen = "<a href=\"", kClose = "</a>";
    // A rejected candidate moves the search on by one character only, so a proper anchor that
    // begins inside a malformed one is still found.
    for (size_t at = text.find(kOpen, from); at != std::string::npos; at = text.find(kOpen, at + 1)) {
        const size_t linkStart = at + kOpen.size();
        const size_t quote = text.find('"', linkStart);
        if (quote == std::string::npos || quote == linkStart || text.compare(quote, 2, "\">") != 0) continue;
        const size_t labelStart = quote + 2;
        const size_t close = text.find(kClose, labelStart);
        // With no closing tag from here on, no later anchor can be complete either, so the search
        // ends instead of trying the next candidate.
        if (close == std::string::npos) return std::nullopt;
        // When there is no line break left, find gives npos, which is larger than any position,
        // and the anchor is accepted.
        if (text.find('\n', labelStart) < close) continue;
        return Anchor{at, close + kClose.size(), text.substr(linkStart, quote - linkStart),
                      text.substr(labelStart, close - labelStart)};
    }
    return std::nullopt;
}

// Characters as the mesh draws them: tags left out, counted by code point.
int DrawnLength(std::string_view richText) {
    const std::string plain = eng::StripRichText(richText);
    // In UTF-8 each byte after a character's first has the form 10xxxxxx, so only the other bytes
    // are counted: "é" is two bytes but one character.
    return static_cast<int>(std::count_if(plain.begin(), plain.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

eng::Rect BoxAt(const eng::Vector3& p) { return {p.x, p.y, 0, 0}; }

// Rect keeps a corner and a size, so the edges are worked out first and the size is derived again
// from them.
void Widen(eng::Rect& box, const eng::Vector3& p) {
    const float left = std::min(box.x, p.x), bottom = std::min(box.y, p.y);
    const float right = std::max(box.x + box.width, p.x), top = std::max(box.y + box.height, p.y);
    box = {left, bottom, right - left, top - bottom};
}

}  // namespace

void HyperlinkText::Reflect(eng::FieldTable<HyperlinkText>& t) { t.Inherit<eng::Text>(); }

std::string HyperlinkText::GetOutputText(const std::string& text, std::vector<HyperlinkInfo>& links) {
    links.clear();
    std::string out;
    size_t last = 0;
    for (auto anchor = NextAnchor(text, 0); anchor; anchor = NextAnchor(text, last)) {
        out.append(text, last, anchor->begin - last);
        out += "<color=blue>";
        // Counted over the output so far, not the source text, because the vertex numbers refer to
        // what is drawn, where earlier anchors have already shrunk to their labels.
        const int start = DrawnLength(out);
        // Both indices are inclusive. For a label "you" after "Hi ", start is 3, so the range runs
        // from 6 * 3 = 18 to 6 * (3 + 3) - 1 = 35.
        links.push_back({kVerticesPerCharacter * start,
                         kVerticesPerCharacter * (start + DrawnLength(anchor->label)) - 1, anchor->link, {}});
        out += anchor->label;
        out += "</color>";
        last = anchor->end;
    }
    out.append(text, last, std::string::npos);
    return out;
}

const std::vector<HyperlinkText::HyperlinkInfo>& HyperlinkText::hrefInfos() {
    // The mesh is asked for first because the records and their boxes are filled in
    // OnPopulateMesh.
    mesh();
    return m_HrefInfos;
}

// The order matters: GetOutputText leaves the records without boxes, and MeasureBoxes needs the
// vertices that PopulateMeshFrom puts into vh.
void HyperlinkText::OnPopulateMesh(eng::VertexHelper& vh) {
    m_OutputText = GetOutputText(text(), m_HrefInfos);
    PopulateMeshFrom(m_OutputText, vh);
    MeasureBoxes(vh);
}

// A label's vertices run left to right along a line; one that lies left of the current box
// starts the next line of a wrapped label.
void HyperlinkText::MeasureBoxes(const eng::VertexHelper& vh) {
    const auto& vertices = vh.vertices();
    const int count = static_cast<int>(vertices.size());
    for (HyperlinkInfo& link : m_HrefInfos) {
        link.boxes.clear();
        // A label that has no vertices in the mesh keeps an empty box list, so no tap can hit it.
        if (link.startIndex >= count) continue;
        eng::Debug::Log(std::to_string(link.startIndex) + "->" + std::to_string(link.endIndex));
        eng::Rect box = BoxAt(vertices[static_cast<size_t>(link.startIndex)].position);
        for (int i = link.startIndex; i <= link.endIndex && i < count; ++i) {
            const eng::Vector3& p = vertices[static_cast<size_t>(i)].position;
            // With a box that starts at x = 80, a vertex at x = 0 closes it and opens a new one
            // there; a following vertex at x = 40 only widens the new box.
            if (p.x < box.x) {
                link.boxes.push_back(box);
                box = BoxAt(p);
            } else {
                Widen(box, p);
            }
        }
        link.boxes.push_back(box);
    }
}

void HyperlinkText::OnPointerClick(eng::PointerEventData& eventData) {
    eng::Vector2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rectTransform(), eventData.position,
                                                                       eventData.pressEventCamera(), local))
        return;
    for (const HyperlinkInfo& link : hrefInfos()) {
        const bool hit = std::any_of(link.boxes.begin(), link.boxes.end(),
                                     [&](const eng::Rect& box) { return box.Contains(local); });
        if (!hit) continue;
        // The listeners hear of the link before it is opened, and the first link with a box under
        // the tap ends the search.
        m_OnHrefClick.Invoke(link.name);
        OutboundLink::Open(link.name);
        return;
    }
}

void HyperlinkText::OnEnable() {
    eng::Text::OnEnable();
    // The id is kept so that OnDisable can remove this listener; otherwise each further enabling
    // would add another log line per click.
    logListener_ = m_OnHrefClick.Add([](const std::string& link) { eng::Debug::Log("超链接信息：" + link); });
}

void HyperlinkText::OnDisable() {
    m_OnHrefClick.Remove(logListener_);
    eng::Text::OnDisable();
}
