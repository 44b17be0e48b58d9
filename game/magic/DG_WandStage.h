#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/SceneNameType.h"
#include "game/framework/WandSaveData.h"
#include "game/interaction/MyCollButton.h"

class WandToys;

// The dungeon's wand stage: a tap goes into the wand designer, and the wand designed there rises on
// the stage on the way back, pushing the one that stood there onto the floor. The saved wands are
// rebuilt once a run and laid along a row of points on the floor. Only the designs are saved (by
// the designer); the wands themselves are ordinary toys.
class DG_WandStage : public MyCollButton {
public:
    static constexpr SceneNameType kHostScene = SceneNameType::Dungeon;
    static constexpr SceneNameType kDesignerScene = SceneNameType::DesignWand;
    static constexpr float kRiseDelay = 0.3f;
    static constexpr float kRiseSeconds = 0.5f;

    std::string baseWandObj;  // prefab path of the empty wand, a WandToys with the light "3qz_40"
    eng::Ref<WandToys> wandToys;
    eng::Ref<eng::ParticleSystem> yellowStarPar;
    std::vector<eng::Ref<eng::Transform>> startWandPoints;

    void Start() override;
    // Builds one wand below the stage from saved part names; unknown names are left out. nullptr
    // (logged) without a template.
    WandToys* CreateWand(const WandSaveData& saved);
    // Whether a saved wand names a part that shows (not only a light): anything else would come
    // back as a bare glow.
    static bool HasShownPart(const WandSaveData& saved);

    static void Reflect(eng::FieldTable<DG_WandStage>& t);

private:
    // Where the child is on a trip the stage started: only a trip that reached the designer
    // brings a new wand back.
    enum class Trip { none, asked, inDesigner };

    void StartCreate();
    void OnCloseLoading(SceneNameType scene);
    void ShowNewWand();
    void ClearReused(eng::Transform* wand) const;

    Trip trip_ = Trip::none;
    eng::ListenerId startCreateListener_{};
};
