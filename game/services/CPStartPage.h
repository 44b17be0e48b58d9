#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/services/CPItem.h"

namespace CPNS {

// The promotion of the start screen: a hot button that opens the detail page, a featured app and
// a list of apps, all hidden until the promotion configuration has come. Filling it opens the
// detail page once.
class CPStartPage : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Button> btnHot;
    eng::Ref<eng::Button> btnFeatured;
    eng::Ref<CPItem> itemTpl;
    eng::Ref<eng::Transform> itemContainer;

    void Start() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<CPStartPage>& t);

private:
    void Fill();
    // Puts the icon on the button's image and shows the button, once the icon has come.
    void ShowWithIcon(eng::Button* button, const std::string& iconUrl);

    bool filled_ = false;
    eng::ListenerId readyListener_ = 0;
};

}  // namespace CPNS
