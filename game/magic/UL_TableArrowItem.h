#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"

class UL_TableArrow;

// One arrow of the lab's arrow table: a tap turns it a quarter clockwise.
class UL_TableArrowItem : public MyCollButton {
public:
    static constexpr float kTurnSeconds = 0.2f;

    eng::Ref<UL_TableArrow> tableArrow;
    int arrowIndex = 0;
    // 0..3, quarter turns clockwise from the authored pose.
    int nowDir = 0;

    void Start() override;
    void OnClick();

    static void Reflect(eng::FieldTable<UL_TableArrowItem>& t);
};
