#pragma once
#include <memory>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/services/LocalFileManager.h"
#include "game/services/PromoIconManager.h"

// A vertical strip of the maker's other apps from the more-apps list. Each entry asks for its
// icon only once it has scrolled into view, and a tap opens its link through the parents' gate.
class TazuCp2025 : public eng::MonoBehaviour {
public:
    class AppItem {
    public:
        AppItem(eng::GameObject* uiView, MozuFMK::PromoItemData data);

        eng::Ref<eng::GameObject> ui;
        MozuFMK::PromoItemData dataSource;
        eng::Ref<eng::Image> icon;
        eng::Ref<eng::RectTransform> rt;
        MozuFMK::LocalFileManager::CachedFile* iconFile = nullptr;

        // True once the entry's top edge is above the viewport's bottom edge, when it has asked
        // for its icon.
        bool DoCheck();
    };

    eng::Ref<eng::GameObject> tpl;
    eng::Ref<eng::RectTransform> container;
    eng::Ref<eng::ScrollRect> sr;

    void DoInit();
    void DoCheck();
    int waitingCount() const { return static_cast<int>(items.size()); }
    int entryCount() const { return static_cast<int>(entries_.size()); }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(eng::FieldTable<TazuCp2025>& t);

private:
    std::vector<AppItem*> items;
    std::vector<std::unique_ptr<AppItem>> entries_;
    uint64_t readyListener_ = 0;
    bool filled_ = false;
};
