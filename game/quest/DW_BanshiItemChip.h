#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/kit/DW_ChipItem.h"

// One chip of the designer's chip list. Dragged left past the marker, its part follows the finger
// and lands on the wand when let go over the stage; a tap sends the part straight to the wand.
class DW_BanshiItemChip : public eng::MonoBehaviour {
public:
    static constexpr float kTapDistance = 0.2f;
    static constexpr float kPressedScale = 0.9f;
    static constexpr int kOutOrder = 5;
    static constexpr float kDragZ = -5;

    std::string chipName;
    eng::Vector2 startTouchPos{0, 0};
    eng::Vector2 touchPos{0, 0};
    bool isDragOut = false;
    eng::Vector3 startScale{1, 1, 1};
    eng::Vector3 startTouchPos_W{0, 0, 0};
    eng::Vector3 touchPos_W{0, 0, 0};
    eng::Ref<DW_ChipItem> chipItemGo;

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

    virtual void CreateToyTCInstance();
    virtual void ToyTCOutBanShi(const eng::Vector3& world);
    virtual void ToyTCDrag(const eng::Vector3& world);
    virtual void ToyTCMouseUp();
    virtual void ToyTCCollect();

    static void Reflect(eng::FieldTable<DW_BanshiItemChip>& t);

private:
    void ReadFinger();
    eng::Vector3 pressWorld_{0, 0, 0};
    eng::Tween scale_;
    bool pressed_ = false;
};
