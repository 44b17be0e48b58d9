#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/MoreAppItem.h"
#include "game/services/MoreAppStrip.h"

// A fixed number of the maker's other apps in the strip's "Content": its pre-placed icons when
// it has any, else up to showappIconCount copies of `icon`.
class MoreAppCount : public MoreAppStrip {
public:
    using AppItem = MoreAppItem;

    int showappIconCount = 4;
    eng::Ref<eng::Transform> moreAppTf;
    eng::Ref<eng::GameObject> icon;

    static void Reflect(eng::FieldTable<MoreAppCount>& t);

protected:
    void Layout() override;

private:
    std::vector<std::shared_ptr<AppItem>> items_;
};
