#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

// A text whose links, written as <a href="...">label</a>, are drawn as blue labels; a tap on a
// label opens its link, through the parents' gate like every link out of the game.
class HyperlinkText : public eng::Text, public eng::IPointerClickHandler {
public:
    struct HyperlinkInfo {
        // The label's first and last mesh vertex.
        int startIndex = 0;
        int endIndex = 0;
        std::string name;
        // One box per line the label covers, in the text's local units.
        std::vector<eng::Rect> boxes;
    };
    using HrefClickEvent = eng::Event<const std::string&>;

    // The text as drawn: each link replaced by its coloured label.
    static std::string GetOutputText(const std::string& text, std::vector<HyperlinkInfo>& links);

    const std::string& outputText() const { return m_OutputText; }
    // The links, their boxes as of the current mesh.
    const std::vector<HyperlinkInfo>& hrefInfos();
    HrefClickEvent& onHrefClick() { return m_OnHrefClick; }

    void OnPointerClick(eng::PointerEventData& eventData) override;

    static void Reflect(eng::FieldTable<HyperlinkText>& t);

protected:
    void OnPopulateMesh(eng::VertexHelper& vh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MeasureBoxes(const eng::VertexHelper& vh);

    std::string m_OutputText;
    std::vector<HyperlinkInfo> m_HrefInfos;
    HrefClickEvent m_OnHrefClick;
    eng::ListenerId logListener_ = 0;
};
