/*
 * Scrolls a content rect inside a view. The drag handlers place the content by how far the pointer
 * has moved since the drag began; LateUpdate springs it back or lets it coast after release,
 * measures its speed during a drag and reports changes. They share viewBounds_ and contentBounds_,
 * both in the view's local space. UpdateBounds must refresh these before CalculateOffset or the
 * normalized position reads them.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

namespace {

// Pulling past an edge moves the content less and less (never more than the view's size).
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Being 100 past the edge of a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5. The result
    // carries the sign of the overstretch.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps omega finite when smoothTime is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target from the side it started on. The value then lands on
    // the target and the velocity becomes 0, so the spring does not swing back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

Rect RectFromMinMax(const Vector2& lo, const Vector2& hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject()->rectTransform();
}

// Measures the content by its world corners brought into the view's space, so its scale and
// rotation count.
void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view || !c) return;
    viewBounds_ = view->rect();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const Vector3& w : corners) {
        const Vector3 p = view->InverseTransformPoint(w);
        lo = glm::min(lo, Vector2(p.x, p.y));
        hi = glm::max(hi, Vector2(p.x, p.y));
    }
    // Content smaller than the view lines up by its pivot instead of floating anywhere inside.
    Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
    for (int a = 0; a < 2; ++a) {
        const float excess = viewBounds_.size()[a] - size[a];
        if (excess <= 0) continue;
        // Content 100 high in a view of 300 with pivot y 1 has an excess of 200: the centre drops
        // by 100 and the height becomes 300, so the top edge stays put and the bounds grow
        // downwards. A pivot of 0.5 grows both ways equally.
        centre[a] -= excess * (c->pivot()[a] - 0.5f);
        size[a] = viewBounds_.size()[a];
    }
    contentBounds_ = RectFromMinMax(centre - size * 0.5f, centre + size * 0.5f);
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    const bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        const float lo = contentBounds_.min()[a] + delta[a], hi = contentBounds_.max()[a] + delta[a];
        const float minOffset = viewBounds_.min()[a] - lo;
        const float maxOffset = viewBounds_.max()[a] - hi;
        if (minOffset < -0.001f)
            offset[a] = minOffset;
        else if (maxOffset > 0.001f)
            offset[a] = maxOffset;
    }
    return offset;
}

// Needs content to be set; the callers check it first. A switched-off axis keeps its current
// coordinate, and a real move refreshes the bounds for whatever reads them next.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    const Vector2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->set_anchoredPosition(position);
    UpdateBounds();
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& out) const {
    // Uses the camera of the press, so the drag keeps one coordinate space even when the pointer
    // moves over another canvas.
    RectTransform* view = viewRect();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                           eventData.pressEventCamera(), out);
}

// Stops coasting before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || !isActiveAndEnabled()) return;
    UpdateBounds();
    // On failure dragging_ stays false, so the OnDrag calls that follow are ignored.
    if (!LocalCursor(eventData, pointerStartLocalCursor_)) return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 cursor;
    if (!dragging_ || !content || !isActiveAndEnabled() || !LocalCursor(eventData, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag rather than added up per event, so earlier corrections
    // do not build up. The bounds describe the current position, which is why CalculateOffset gets
    // the difference from it.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // This puts the content exactly at the edge, where a clamped view stays. An elastic one then
    // gives part of the pull back: 100 past the edge of a view of 100 ends about 35.5 past it.
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], viewBounds_.size()[a]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2(0);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2(0));
    if (!dragging_ && dt > 0 && (offset != Vector2(0) || velocity_ != Vector2(0))) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                // The spring aims at the edge, which is the current position plus the offset.
                // Speeds under 1 unit per second are then cut to 0 so the motion comes to rest.
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                velocity_[a] = std::fabs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.25, a speed of 800 falls to 400 in half a second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        // The content has not moved since UpdateBounds, so the planned step can still be checked
        // against those bounds and trimmed to the edge.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Has to run before prevPosition_ is overwritten below, or the measured speed would be 0.
        const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the new speed to even out jerky input: a frame of 0.02 s takes over 20%
        // of the difference, and one of 0.1 s or more takes all of it.
        velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.0f, dt * 10);
    }
    // Listeners hear only of real changes. The previous values are stored before Invoke, so a
    // handler that scrolls the content itself is noticed on the next frame.
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || c->anchoredPosition() != prevPosition_) {
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition();
        onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    const float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
    // Content that fits has no hidden length to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize + 0.001f) return viewBounds_.min()[axis] > contentBounds_.min()[axis] ? 1.0f : 0.0f;
    // 0 means the left or bottom edges line up, 1 the right or top. Content of 200 starting 50
    // before a view of 100 gives 50 / 100 = 0.5.
    return (viewBounds_.min()[axis] - contentBounds_.min()[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // With 100 hidden and the view starting at 0, a value of 0.25 wants the content to start at
    // -25; if it starts at -50 now, it moves by 25. Values outside 0..1 are not clamped and place
    // it past an edge.
    const float wantedMin = viewBounds_.min()[axis] - value * hidden;
    Vector3 local = c->localPosition();
    const float target = local[axis] + wantedMin - contentBounds_.min()[axis];
    if (std::fabs(local[axis] - target) <= 0.01f) return;
    local[axis] = target;
    c->set_localPosition(local);
    // Leftover speed would carry the content away from the position just set.
    velocity_[axis] = 0;
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::set_normalizedPosition(const Vector2& v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::Reflect(FieldTable<ScrollRect>& t) {
    // Lists settings only; velocity, drag state and bounds are worked out while running.
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
}

}  // namespace eng
