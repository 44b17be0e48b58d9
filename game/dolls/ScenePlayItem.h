#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// A scene's mini-play zone: its areas (convex outlines around an anchor) and where mini items are
// carried. Mini items stay inside an area while dragged; a doll is drawn small over one.
class ScenePlayItem : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Transform> dragInMiniPar;
    int dragInMiniSorting = 5;
    // One object per area: its position is the anchor, its children (in order) the corners.
    std::vector<eng::Ref<eng::Transform>> miniPlayRangePar;
    // The corners' world (x, y), built on the first frame.
    std::vector<std::vector<eng::Vector2>> miniPlayRange;

    // The cached holder, else the first active one (cached); nullptr without a zone.
    static ScenePlayItem* Instance();

    // Index of the first area holding p, or -1.
    int AreaAt(const eng::Vector3& p) const;
    // Where an item of area `area` goes for the finger point p: p inside it, else on its border on
    // the line from its anchor toward p.
    eng::Vector3 ClampToArea(int area, const eng::Vector3& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    static void Reflect(eng::FieldTable<ScenePlayItem>& t);

private:
    // Active holders, so that finding one never searches the scene on a drag frame.
    static inline std::vector<ScenePlayItem*> active_;
    static inline eng::Ref<ScenePlayItem> instance_;
};
