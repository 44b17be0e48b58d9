#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/OpenCloseShelf.h"

class Vessel;

// The lab's curtain: the receptors behind it take items only while it is open.
class UL_OpenCloseLian : public OpenCloseShelf {
public:
    std::vector<eng::Ref<Vessel>> backVessels;

    void Start() override;

    static void Reflect(eng::FieldTable<UL_OpenCloseLian>& t);

private:
    void SetBackVesselsCanUse(bool opened);
};
