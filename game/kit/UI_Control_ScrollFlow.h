#pragma once
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

class UI_Control_ScrollFlow_Item;

// A cover-flow carousel of UI pictures: a sideways drag turns the flow, pictures that leave one
// end come back at the other, a release snaps to the nearest place in the drag's direction, and a
// tap on a picture brings it to the centre. MoveEnd tells which picture ended in the centre.
class UI_Control_ScrollFlow : public eng::MonoBehaviour,
                              public eng::IBeginDragHandler,
                              public eng::IDragHandler,
                              public eng::IEndDragHandler,
                              public eng::IPointerClickHandler {
public:
    // The motion speed in v per second at _anim_speed 1.
    static constexpr float kSnapSpeed = 0.5f;
    // Only items this near the centre count as the current one.
    static constexpr float kCentreReach = 0.05f;
    // How far off a grid place a v may be and still count as on it.
    static constexpr float kGridSlack = 1e-4f;
    // A press that moved further than this is a drag, not a tap.
    static constexpr float kClickTravel = 1;

    eng::Ref<eng::RectTransform> Rect;
    std::vector<eng::Ref<UI_Control_ScrollFlow_Item>> Items;
    float Width = 500;
    float MaxScale = 1;
    float StartValue = 0.1f;
    float AddValue = 0.2f;
    float VMin = 0.1f;
    float VMax = 0.9f;
    eng::Curve PositionCurve;
    eng::Curve ScaleCurve;
    eng::Curve ApaCurve;
    eng::Vector2 start_point{0, 0};
    eng::Vector2 add_vect{0, 0};
    bool _anim = false;
    float _anim_speed = 1;
    float v = 0;
    eng::Event<UI_Control_ScrollFlow_Item*> MoveEnd;
    float AddV = 0;
    float Vk = 0;
    float CurrentV = 0;
    float Vtotal = 0;
    float VT = 0;
    eng::Ref<UI_Control_ScrollFlow_Item> Current;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;

    // Takes the items under Rect and lays them out; meant to run once.
    void Refresh();
    void AnimToEnd(float k);
    void ToLaster(UI_Control_ScrollFlow_Item* item);
    float GetPosition(float at) const { return PositionCurve.Evaluate(at) * Width; }
    float GetScale(float at) const { return ScaleCurve.Evaluate(at) * MaxScale; }
    float GetApa(float at) const { return ApaCurve.Evaluate(at); }

    static void Reflect(eng::FieldTable<UI_Control_ScrollFlow>& t);

private:
    void DragAll(float d);
    void Wrap(float d);
    void ToFirst(UI_Control_ScrollFlow_Item* item);
    void RaiseMoveEnd();
    void SortByScale();

    std::vector<UI_Control_ScrollFlow_Item*> GotoFirstItems;
    std::vector<UI_Control_ScrollFlow_Item*> GotoLaserItems;
    std::vector<UI_Control_ScrollFlow_Item*> SortValues;
};
