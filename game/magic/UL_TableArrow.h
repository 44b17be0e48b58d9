#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/framework/SceneNameType.h"

class UL_TableArrowItem;

// The lab's arrow table: when every arrow points the way of its marker, a shadow show plays behind
// the screen (a silhouette flips between a doll and its monster), then the markers turn to new
// directions and the puzzle starts over. Nothing of it is saved.
class UL_TableArrow : public eng::MonoBehaviour {
public:
    static constexpr float kMarkerDegreesPerSecond = 450;
    static constexpr float kFigureRise = 1;
    static constexpr float kFloatHeight = 0.5f;
    static constexpr float kFloatSeconds = 2;
    static constexpr float kLightSeconds = 1;

    // The target markers; marker i is the target of arrow i.
    std::vector<eng::Ref<eng::Transform>> fireballTfs;
    std::vector<eng::Ref<UL_TableArrowItem>> arrowItems;
    // The target direction of each marker.
    std::vector<int> rightDir;
    // The figure behind the screen; its children are the silhouettes, a doll and its monster in turn.
    eng::Ref<eng::Transform> monsterCharaTf;
    eng::Ref<eng::Transform> lightTf;
    std::vector<eng::Ref<eng::GameObject>> charaM_shadow;
    std::vector<eng::Ref<eng::GameObject>> chara_shadow;
    // The silhouette pair the next show uses.
    int nowShowIndex = 0;
    eng::Tween moveYTween;
    eng::Tween lightScaleTween;
    eng::Tween scaleXTween;
    // The running show, from its start until it hands over to the hiding.
    eng::RoutineHandle showShadowCoro;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // New target directions, each different from the last; the markers turn and the arrows are free.
    void NewDir();
    // Called by an arrow after each completed turn.
    void DecideRight(UL_TableArrowItem* arrow);
    static eng::Routine ShowShadow(eng::Ref<UL_TableArrow> table);
    static eng::Routine HideShadow(eng::Ref<UL_TableArrow> table, float delay);

    static void Reflect(eng::FieldTable<UL_TableArrow>& t);

private:
    void ReadSilhouettes();
    void TurnMarkers();
    void SetArrowsClickable(bool on);
    bool AllRight() const;
    bool IsRight(const UL_TableArrowItem* arrow) const;
    void SetFigureScale(float x, float y);
    // Shows one silhouette of the current pair and hides the other.
    void ShowPair(bool monster);
    void ScaleLight(float to);
    void OnLeaving();
    void StartHiding();

    // The scene that holds the table: leaving it ends a running show.
    SceneNameType homeScene_ = SceneNameType::None;
    // From the show's start to the end of its hiding: arrows that finish a turn then stay locked.
    bool playing_ = false;
};
