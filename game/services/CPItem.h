#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

namespace CPNS {

// One app of a promotion page's list: its icon and, on a tap, its store page. An entry of the
// detail page's horizontal list asks for its icon only once it is scrolled near the view.
class CPItem : public eng::MonoBehaviour {
public:
    // Entries of the detail list this far right of their list's left edge wait for their icon.
    static constexpr float kIconDistance = 1500.0f;
    // Only the first entries of the detail list are counted by the analytics.
    static constexpr int kCountedDetailEntries = 7;

    std::string link;
    bool handled = false;
    std::string iconUrl;
    eng::Ref<eng::Image> icon;
    bool isStartPageItem = false;
    bool started = false;

    void SetInfo(const std::string& link, const std::string& iconUrl, bool isStart);
    void Start() override;
    // The analytics event of a tap on this entry, or empty when it is not counted.
    std::string ClickEvent() const;

    static void Reflect(eng::FieldTable<CPItem>& t);

private:
    void AskIcon();
    static eng::Routine AskIconWhenNear(eng::Ref<CPItem> item);
};

}  // namespace CPNS
