#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/services/CPItem.h"

namespace CPNS {

// The promotion's detail page: a panel that slides up with the newest game, the featured game and
// a scrolling list of the maker's apps. Its close button shows once the slide has ended.
class CPDetail : public eng::MonoBehaviour {
public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kRestY = 19.0f;

    eng::Ref<eng::Button> btnClose;
    eng::Ref<CPItem> itemTpl;
    eng::Ref<eng::Transform> listContainer;
    eng::Ref<eng::Button> newGameItem;
    eng::Ref<eng::Button> featuredGameItem;
    eng::Ref<eng::RectTransform> content;

    void Show();
    void Start() override;
    void OnEnable() override;

    static void Reflect(eng::FieldTable<CPDetail>& t);

private:
    void FitToScreen();
    void ShowIconOn(eng::Button* button, const std::string& iconUrl);

    eng::Tween slide_;
};

}  // namespace CPNS
