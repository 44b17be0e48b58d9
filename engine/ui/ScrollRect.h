#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

ENG_ENUM(MovementType, int, Unrestricted, Elastic, Clamped)

// A view that a finger drags its content through. Past the content's edges an elastic view gives
// way less and less and springs back (elasticity: the spring's smoothing time in seconds); a
// clamped one stops. Let go, the content coasts with its velocity, which decays by
// decelerationRate each second (0.135: to 13.5% per second). Normalized position is 0 at the
// left/bottom end of the content and 1 at the right/top. Time is unscaled.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    // Canvas units per second.
    const Vector2& velocity() const { return velocity_; }
    void set_velocity(const Vector2& v) { velocity_ = v; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition();
    void set_normalizedPosition(const Vector2& v);
    float horizontalNormalizedPosition() { return NormalizedPosition(0); }
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() { return NormalizedPosition(1); }
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    void StopMovement() { velocity_ = Vector2(0); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    static void Reflect(FieldTable<ScrollRect>& t);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* viewRect() const;
    void UpdateBounds();
    // How far the content must move to stay within the view after moving by delta.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);
    bool LocalCursor(const PointerEventData& eventData, Vector2& out) const;

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Rect viewBounds_, contentBounds_;
    Rect prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_{0, 0};
};

}  // namespace eng
