#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SortingGroup.h"
#include "game/interaction/TouShi.h"

// Headwear with a back part (a wig) shown behind the head only while worn.
class TouShi_WithBackHair : public TouShi {
public:
    eng::Ref<eng::GameObject> backHair;

    eng::SortingGroup* SortingGroup();
    void EnableColl(bool isInTou) override;

    static void Reflect(eng::FieldTable<TouShi_WithBackHair>& t);

private:
    eng::Ref<eng::SortingGroup> sortingGroup_;
};
