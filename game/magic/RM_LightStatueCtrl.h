#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/magic/RM_LightStatueItem.h"

// The light-statue puzzle of the ruins: once every beam points its right way, the old book rises
// from below the screen into its place, ready to be collected.
class RM_LightStatueCtrl : public eng::MonoBehaviour {
public:
    static constexpr float kRiseFrom = -5.5f;
    static constexpr float kRiseSeconds = 1;

    std::vector<eng::Ref<RM_LightStatueItem>> lightItems;
    std::vector<lightDir> rightDir;
    eng::Ref<eng::GameObject> toyCollectObj;
    bool isUnlockOldBook = false;

    void Start() override;
    void DecideRight();

    static void Reflect(eng::FieldTable<RM_LightStatueCtrl>& t);

private:
    bool AllRight() const;
    void RaiseBook();
};
