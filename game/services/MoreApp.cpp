/*
 * Fills either two side columns or one scrolling column with app icons. Awake finds the child
 * objects and gives each adapter a callback. Layout builds one item per icon and hands the lists
 * to the adapters, whose callback binds an item to its view and starts its picture load. Layout
 * needs serverData to be set and Awake to have run, since the references found there decide which
 * columns exist.
 */
#include "game/services/MoreApp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

void MoreApp::Reflect(eng::FieldTable<MoreApp>& t) {
    t.Inherit<MoreAppStrip>()
        .Field("m_ifShowAdTxt", &MoreApp::m_ifShowAdTxt)
        .Field("m_ifChristmas", &MoreApp::m_ifChristmas)
        .Field("m_defChristSize", &MoreApp::m_defChristSize)
        .Field("m_christmasLayout", &MoreApp::m_christmasLayout)
        .Field("m_christborderRange", &MoreApp::m_christborderRange)
        .Field("m_ifRightFirst", &MoreApp::m_ifRightFirst)
        .Field("m_ifShowSubList", &MoreApp::m_ifShowSubList)
        .Field("m_llayout", &MoreApp::m_llayout)
        .Field("m_lborderRange", &MoreApp::m_lborderRange)
        .Field("m_rlayout", &MoreApp::m_rlayout)
        .Field("m_rborderRange", &MoreApp::m_rborderRange);
}

namespace {

// A missing child or component gives null, which the rest of the class takes as a strip without
// that column.
BaseAdapt::BaseAdapter* AdapterAt(eng::Transform* root, const char* path) {
    eng::Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<BaseAdapt::BaseAdapter>() : nullptr;
}

}  // namespace

void MoreApp::Awake() {
    // The factory is a static member of the adapter class, so the strip that woke last is the one
    // it refers to.
    BaseAdapt::BaseAdapter::RoutineFactory.Reset(this);
    ba_l.Reset(AdapterAt(transform(), "l"));
    ba_r.Reset(AdapterAt(transform(), "r"));
    ba_christmas.Reset(AdapterAt(transform(), "ChristmasSV/Viewport/Content"));
    if (eng::Transform* sv = transform()->Find("ChristmasSV")) {
        rts_chiristas.Reset(sv->gameObject()->rectTransform());
        sr_christmas.Reset(sv->gameObject()->GetComponent<eng::ScrollRect>());
        if (eng::Transform* viewport = sv->Find("Viewport")) rts_viewport.Reset(viewport->gameObject()->rectTransform());
        if (ba_christmas) rts_ba.Reset(ba_christmas->gameObject()->rectTransform());
        if (eng::Transform* ad = sv->Find("ad")) txt_ad.Reset(ad->gameObject());
    }
    // The callback keeps a plain pointer to this strip, so the adapters must not call it once the
    // strip is gone.
    for (BaseAdapt::BaseAdapter* adapter : {ba_l.get(), ba_r.get(), ba_christmas.get()})
        if (adapter)
            adapter->callback = [this](eng::GameObject* view, const BaseAdapt::Item& item, int position) {
                AppInfoDVCallback(view, item, position);
            };
}

// The cast holds because MakeItem creates every item in these lists as an AppItem. Obj must be set
// before Init, which looks up the image and button inside it, and LoadData comes last because its
// routine uses what Init found.
void MoreApp::AppInfoDVCallback(eng::GameObject* view, const BaseAdapt::Item& item, int position) {
    auto& icon = static_cast<AppItem&>(*item);
    icon.Obj.Reset(view);
    icon.index = position;
    icon.Init();
    icon.LoadData();
}

// One side of 1920x1080 is kept and the other stretched: a screen narrower than 16:9 keeps the
// width, the rest keep the height. So 2048x1536 gives 1920x1440, and 1600x720 gives 2400x1080.
// Both arguments must be above zero.
eng::Vector2 MoreApp::AdaptedScreenSize(float width, float height) {
    const eng::Vector2 standard = StandardScreenResolution;
    if (width / height < standard.x / standard.y) return {standard.x, standard.x * height / width};
    return {standard.y * width / height, standard.y};
}

eng::Vector2 MoreApp::CurAdaptedScreenSize() {
    // Measured at the first call and kept, so a later change of the screen size does not reach the
    // layout.
    if (!curAdaptedScreenSize)
        curAdaptedScreenSize = AdaptedScreenSize(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
    return *curAdaptedScreenSize;
}

void MoreApp::Layout() {
    if (m_ifChristmas) {
        for (BaseAdapt::BaseAdapter* side : {ba_l.get(), ba_r.get()})
            if (side) side->gameObject()->SetActive(false);
        FillChristmas();
    } else {
        const Side right{ba_r.get(), &r_apps, m_rlayout, m_rborderRange};
        const Side left{ba_l.get(), &l_apps, m_llayout, m_lborderRange};
        const Side& main = m_ifRightFirst ? right : left;
        const Side& sub = m_ifRightFirst ? left : right;
        // The main side must be filled first, because the size of its list tells the other side
        // where to start. If the main side has no adapter, its list stays empty and the other side
        // starts at the first app.
        FillSide(main, true, 0);
        FillSide(sub, false, main.list->size());
    }
    if (rts_chiristas) rts_chiristas->gameObject()->SetActive(m_ifChristmas);
    if (txt_ad) txt_ad->SetActive(m_ifShowAdTxt);
}

// Between widgets, border.x and border.y are margins taken off the screen height, and only whole
// icons count: a height of 1080 without margins gives 1080 / 215, so 5. Margins larger than the
// height give a negative number, which FillSide raises to 0.
int MoreApp::IconsFitting(EAppIconLayout layout, const eng::Vector2& border) {
    if (layout == EAppIconLayout::ConstraitBetweenWidgets)
        return static_cast<int>(std::floor((CurAdaptedScreenSize().y - border.x - border.y) / MoreAppItem::ICON_SIZE.y));
    return ifPad ? 5 : 4;
}

// The items share one server list, but viewportSize is copied as it stands now, so FillChristmas
// has to measure it before making items.
std::shared_ptr<MoreApp::AppItem> MoreApp::MakeItem(size_t app, const eng::RectTransform* column) {
    auto item = std::make_shared<AppItem>();
    item->serverData = serverData;
    item->itemData = serverData->apps[app];
    item->ifChristmas = m_ifChristmas;
    item->ifShowMoreappIcon = m_ifShowMoreAppIcon;
    item->viewportSize = viewportSize;
    item->rts_viewport = rts_viewport;
    item->rtsba.Reset(const_cast<eng::RectTransform*>(column));
    item->routineFactory.Reset(this);
    return item;
}

// The second side starts after the apps of the main side; when those took every app, it shows
// the last app again.
void MoreApp::FillSide(const Side& side, bool isMain, size_t mainCount) {
    if (!side.adapter || (!isMain && !m_ifShowSubList) || serverData->apps.empty()) return;
    // With 7 apps and 5 on the main side, the second side starts at index 5; with 5 apps all
    // taken, it starts at index 4. The subtraction cannot wrap, since an empty list has already
    // returned.
    const size_t start = isMain ? 0 : std::min(mainCount, serverData->apps.size() - 1);
    eng::RectTransform* column = side.adapter->gameObject()->rectTransform();
    // Half the difference of the margins centres the column in the space between them: border.x
    // 100 and border.y 300 move it up by 100.
    const float shift = side.layout == EAppIconLayout::ConstraitBetweenWidgets ? (side.border.y - side.border.x) / 2 : 0;
    if (column) column->set_anchoredPosition({0, shift});
    const size_t count = static_cast<size_t>(std::max(IconsFitting(side.layout, side.border), 0));
    side.list->clear();
    for (size_t app = start; app < serverData->apps.size() && side.list->size() < count; ++app)
        side.list->push_back(MakeItem(app, column));
    side.adapter->Init(*side.list, BaseAdapt::AdapterReloadType::Clear);
}

void MoreApp::FillChristmas() {
    if (!ba_christmas || !rts_chiristas) return;
    if (m_christmasLayout == EAppIconLayout::ConstraitBetweenWidgets) {
        // Shift and height work together: margins of 100 and 200 on a height of 1080 leave a strip
        // 780 high, moved up by 50.
        const eng::Vector2 border = m_christborderRange;
        rts_chiristas->set_anchoredPosition({0, (border.y - border.x) / 2});
        rts_chiristas->set_sizeDelta({rts_chiristas->sizeDelta().x, CurAdaptedScreenSize().y - border.x - border.y});
        // As the strip has always measured it: the viewport's size delta adds its width.
        viewportSize = rts_chiristas->rect().height +
                       (rts_viewport ? rts_viewport->anchoredPosition().y + rts_viewport->sizeDelta().x : 0.0f);
    } else {
        rts_chiristas->set_sizeDelta(m_defChristSize);
    }
    ChristmasList.clear();
    // Every app gets an item here, with no limit by height, because this column scrolls and its
    // far items put off their loading.
    for (size_t app = 0; app < serverData->apps.size(); ++app) {
        auto item = MakeItem(app, rts_ba.get());
        item->sr_base = sr_christmas;
        ChristmasList.push_back(std::move(item));
    }
    ba_christmas->Init(ChristmasList, BaseAdapt::AdapterReloadType::Clear);
}

// The limit lies below the viewport's position by viewportSize plus one icon and its spacing, each
// scaled to world units, so an icon starts loading about one slot early. At scale 1, with the
// viewport at 0, a size of 800 and a spacing of 10, the limit is -1025: a view at -1100 waits, one
// at -1000 loads.
bool MoreApp::AppItem::WaitsOutOfView() const {
    if (!ifChristmas || !Obj || !rts_viewport) return false;
    const float spacing = vlg_content ? std::fabs(vlg_content->spacing) : 0.0f;
    const eng::Transform* view = Obj->transform();
    const float limit = rts_viewport->position().y - viewportSize * rts_viewport->lossyScale().y -
                        (ICON_SIZE.y + spacing) * view->lossyScale().y;
    return view->position().y < limit;
}

eng::Vector3 MoreApp::AppItem::Tilt() const {
    if (ifChristmas) return {0, 0, 0};
    // Even positions lean by +8 degrees and odd ones by -8, so neighbours in a column lean
    // opposite ways.
    return {0, 0, index % 2 == 0 ? kTiltDegrees : -kTiltDegrees};
}
