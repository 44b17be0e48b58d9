#pragma once
#include <optional>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/interaction/Vessel.h"

// The lock of a case in the elves' hole: its title names the quest item that is its key. Until the
// key has been dropped on it the case ignores taps; the key slides into the keyhole (the first
// child), vanishes in a puff of smoke, and the case swings open and is a case like any other for good.
class EH_UnlockCase : public Vessel {
public:
    static constexpr float kSlideSeconds = 0.3f;

    eng::Ref<OpenCloseShelf> openCloseShelf;

    void Start() override;
    void HowDoInVessel(Goods* key, const eng::Vector3& dropPos) override;

    static void Reflect(eng::FieldTable<EH_UnlockCase>& t);

private:
    void KeyArrived(Goods* key);
    std::optional<LToolsEnum> Key();
};
