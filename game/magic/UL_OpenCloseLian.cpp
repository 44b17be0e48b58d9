#include "game/magic/UL_OpenCloseLian.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/Vessel.h"

void UL_OpenCloseLian::Start() {
    OpenCloseShelf::Start();
    onOpenCloseShelf.Add(this, [this](bool opened) { SetBackVesselsCanUse(opened); });
    // A curtain that starts shut must not let items through before its first tap.
    SetBackVesselsCanUse(isOpened);
}

void UL_OpenCloseLian::SetBackVesselsCanUse(bool opened) {
    for (const eng::Ref<Vessel>& vessel : backVessels)
        if (vessel) vessel->SetVesselCanUse(opened);
}

void UL_OpenCloseLian::Reflect(eng::FieldTable<UL_OpenCloseLian>& t) {
    t.Inherit<OpenCloseShelf>();
    t.Field("backVessels", &UL_OpenCloseLian::backVessels);
}
