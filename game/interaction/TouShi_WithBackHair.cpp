#include "game/interaction/TouShi_WithBackHair.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"

void TouShi_WithBackHair::Reflect(eng::FieldTable<TouShi_WithBackHair>& t) {
    t.Inherit<TouShi>();
    t.Field("backHair", &TouShi_WithBackHair::backHair);
}

eng::SortingGroup* TouShi_WithBackHair::SortingGroup() {
    if (!sortingGroup_) sortingGroup_.Reset(GetComponent<eng::SortingGroup>());
    return sortingGroup_.get();
}

void TouShi_WithBackHair::EnableColl(bool isInTou) {
    TouShi::EnableColl(isInTou);
    // Carried, the piece sorts as one unit; worn, its back part goes behind the head.
    if (eng::SortingGroup* group = SortingGroup()) group->set_enabled(!isInTou);
    if (backHair) backHair->SetActive(isInTou);
}
