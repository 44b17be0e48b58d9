#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/LToolsEnum.h"

class ToyCollect;

// One slot of the tool bar. A tool's slot is pulled out by a drag to the right and then steers its
// drag proxy in the room; a hint item's slot opens its picture on a tap. Vertical moves are left
// to the bar's scroll view.
class LToolItem : public eng::MonoBehaviour,
                  public eng::IPointerDownHandler,
                  public eng::IPointerUpHandler,
                  public eng::IInitializePotentialDragHandler,
                  public eng::IBeginDragHandler,
                  public eng::IDragHandler,
                  public eng::IEndDragHandler {
public:
    static constexpr float kDragOutPixels = 150;
    static constexpr float kTapPixels = 0.5f;
    static constexpr float kPressedScale = 0.9f;

    LToolsEnum toolsEnum = LToolsEnum::Patchment;
    eng::Ref<ToyCollect> toy_TC;
    bool canDrag = true;
    eng::Ref<eng::Image> lTool_Img;
    eng::Ref<eng::Text> lTool_Text;
    eng::Vector2 startTouchPos{0, 0};
    eng::Vector2 touchPos{0, 0};
    bool isDragOut = false;
    bool isHitUI = false;

    void Awake() override;
    void Update() override;
    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(eng::PointerEventData& eventData) override;
    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;

    void InitMyTools(LToolsEnum tool, bool draggable);
    bool Pressed() const { return pointerId_ >= 0; }

    static void Reflect(eng::FieldTable<LToolItem>&) {}

private:
    void MakeProxy();
    void DragOut();
    void ReleaseProxy();
    void OpenHint() const;
    void OnStateChanged(LToolsEnum tool);
    // The proxy of a press that ended without a landing goes back to the pool.
    void DropWaitingProxy();

    void EndScroll(eng::PointerEventData& eventData);

    int pointerId_ = -1;
    bool scrolling_ = false;
    eng::Tween scale_;
};
