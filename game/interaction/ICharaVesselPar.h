#pragma once
#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/interaction/ITf.h"
#include "game/interaction/_MyTitleEnum.h"

class CharaVessel;

using CharaVesselDic = std::map<_MyTitleEnum, std::vector<eng::Ref<CharaVessel>>>;

// The owner of body-part receptors (a doll, a mini figure, a doll model): the placement engine
// offers released items to these parts, front owner first. Owners list themselves for the life of
// the object, so a release need not search the whole scene for them.
class ICharaVesselPar : public ITf {
public:
    ICharaVesselPar() { Registry().push_back(this); }
    ICharaVesselPar(const ICharaVesselPar&) : ICharaVesselPar() {}
    ICharaVesselPar& operator=(const ICharaVesselPar&) = default;
    ~ICharaVesselPar() override { std::erase(Registry(), this); }

    virtual CharaVesselDic& ChildCharaVesselDic() = 0;
    // Owners build their map themselves; writing is accepted and ignored.
    virtual void set_ChildCharaVesselDic(const CharaVesselDic&) {}

    // Every live owner, in creation order (active or not).
    static const std::vector<ICharaVesselPar*>& All() { return Registry(); }

private:
    static std::vector<ICharaVesselPar*>& Registry() {
        static std::vector<ICharaVesselPar*> owners;
        return owners;
    }
};
