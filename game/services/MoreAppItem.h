#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/services/AppInfo.h"
#include "game/services/BaseAdapter.h"

// One icon of a more-apps strip: its view ("target" with the icon and its button, "target/moreapp"
// with the badge) shows the app's icon once it has come, and a tap opens the app's store page.
class MoreAppItem : public BaseAdapt::DataItem {
public:
    static constexpr eng::Vector2 ICON_SIZE{215, 215};

    // The badge, shared by every icon.
    static inline std::shared_ptr<eng::Sprite> MoreAppSprite;

    eng::Ref<eng::GameObject> Obj;
    eng::Ref<eng::RectTransform> rectTransform;
    std::shared_ptr<const AppInfo::ServerData> serverData;
    AppInfo::app itemData;
    int index = 0;
    bool ifShowMoreappIcon = false;
    bool ifIconLoaded = false;
    eng::Ref<eng::Image> img_icon;
    eng::Ref<eng::Button> btn_icon;
    eng::Ref<eng::Image> img_moreapp;
    eng::Ref<eng::VerticalLayoutGroup> vlg_content;
    eng::RoutineHandle IconRoutine;
    // The strip the icon routines run on.
    eng::Ref<eng::MonoBehaviour> routineFactory;

    void Init();
    void LoadData();
    void BtnClickHandle();
    void Dispose();

protected:
    // Holiday icons wait while they lie far below their view.
    virtual bool WaitsOutOfView() const { return false; }
    virtual eng::Vector3 Tilt() const { return {0, 0, 0}; }

private:
    static eng::Routine LoadIcon(std::shared_ptr<MoreAppItem> self);
    void ShowIcon(const std::shared_ptr<eng::Sprite>& sprite);
    bool clickAttached_ = false;
};
