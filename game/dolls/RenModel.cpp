/*
 * Groups the receptors below the figure by title on the first read; while none are found, each
 * read searches again.
 */
#include "game/dolls/RenModel.h"

#include "engine/core/GameObject.h"
#include "game/interaction/CharaVessel.h"

CharaVesselDic& RenModel::ChildCharaVesselDic() {
    if (_childCharaVesselDic.empty())
        for (CharaVessel* part : gameObject()->GetComponentsInChildren<CharaVessel>(true))
            _childCharaVesselDic[part->Mytitle].emplace_back(part);
    return _childCharaVesselDic;
}
