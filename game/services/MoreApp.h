#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/BaseAdapter.h"
#include "game/services/MoreAppItem.h"
#include "game/services/MoreAppStrip.h"

// The maker's other apps in columns at the left and right edges ("l" and "r"), the icons tilted
// one way and the other, or in one scrolling holiday column ("ChristmasSV").
class MoreApp : public MoreAppStrip {
public:
    ENG_NESTED_ENUM(EAppIconLayout, int, Default = 0, ConstraitBetweenWidgets = 1)
    using ServerData = AppInfo::ServerData;
    using app = AppInfo::app;

    static constexpr eng::Vector2 StandardScreenResolution{1920, 1080};
    static constexpr float kTiltDegrees = 8.0f;

    // One icon of a column; holiday icons wait for their turn while far below the view.
    class AppItem : public MoreAppItem {
    public:
        eng::Ref<eng::RectTransform> rtsba;
        eng::Ref<eng::ScrollRect> sr_base;
        bool ifChristmas = false;
        float viewportSize = 0;
        eng::Ref<eng::RectTransform> rts_viewport;

    protected:
        bool WaitsOutOfView() const override;
        eng::Vector3 Tilt() const override;
    };

    std::optional<eng::Vector2> curAdaptedScreenSize;
    eng::Ref<BaseAdapt::BaseAdapter> ba_l, ba_r, ba_christmas;
    eng::Ref<eng::RectTransform> rts_chiristas;
    eng::Ref<eng::ScrollRect> sr_christmas;
    eng::Ref<eng::RectTransform> rts_viewport, rts_ba;
    std::vector<BaseAdapt::Item> l_apps, r_apps, ChristmasList;
    eng::Ref<eng::GameObject> txt_ad;
    bool m_ifShowAdTxt = false;
    bool m_ifChristmas = false;
    eng::Vector2 m_defChristSize{207, 1061};
    EAppIconLayout m_christmasLayout = EAppIconLayout::Default;
    eng::Vector2 m_christborderRange{0, 0};
    bool m_ifRightFirst = true;
    bool m_ifShowSubList = true;
    EAppIconLayout m_llayout = EAppIconLayout::ConstraitBetweenWidgets;
    eng::Vector2 m_lborderRange{0, 0};
    EAppIconLayout m_rlayout = EAppIconLayout::Default;
    eng::Vector2 m_rborderRange{0, 0};
    float viewportSize = 0;

    void Awake() override;
    void AppInfoDVCallback(eng::GameObject* view, const BaseAdapt::Item& item, int position);
    eng::Vector2 CurAdaptedScreenSize();
    // The reference resolution stretched to a screen's shape.
    static eng::Vector2 AdaptedScreenSize(float width, float height);

    static void Reflect(eng::FieldTable<MoreApp>& t);

protected:
    void Layout() override;

private:
    struct Side {
        BaseAdapt::BaseAdapter* adapter;
        std::vector<BaseAdapt::Item>* list;
        EAppIconLayout layout;
        eng::Vector2 border;
    };
    void FillSide(const Side& side, bool isMain, size_t mainCount);
    void FillChristmas();
    std::shared_ptr<AppItem> MakeItem(size_t app, const eng::RectTransform* column);
    int IconsFitting(EAppIconLayout layout, const eng::Vector2& border);
};
