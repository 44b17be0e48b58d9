/*
 * Builds the tweens that move, rotate, scale, punch and shake a transform. The public functions
 * pick a target property and pass it to a small helper, which tests for null, has Make create and
 * fill a tweener in the current world's manager, and wraps it in a Tween handle. Nothing is read
 * from the transform's animated properties here; the tweener only receives the end value, the mask
 * of driven components and the duration.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

using Target = Tweener::Target;

// Needs a non-null transform, since it reads the life token from it; the callers return a dead
// handle for null before they get here. The shared pointer is returned so that they can set
// further fields before wrapping it.
std::shared_ptr<Tweener> Make(Transform* tr, Target target, const Vector4& to, uint8_t mask, float duration) {
    auto t = World::Current().tweens().Create(target, tr);
    t->transform = tr;
    t->transformLife = tr->lifeToken();
    t->endValue = to;
    t->mask = mask;
    t->duration = duration;
    return t;
}

Tween Vector(Transform* tr, Target target, const Vector3& to, float duration) {
    if (!tr) return {};
    return Tween(Make(tr, target, Vector4(to, 0), TweenMask::XYZ, duration));
}

// axis is 0, 1 or 2 for x, y or z and selects both the component and its mask bit: axis 1 with to
// = 5 gives (0, 5, 0, 0) and mask 2. The zeros are only fillers, as their bits are unset.
Tween Axis(Transform* tr, Target target, int axis, float to, float duration) {
    if (!tr) return {};
    Vector4 v(0);
    v[axis] = to;
    return Tween(Make(tr, target, v, static_cast<uint8_t>(1u << axis), duration));
}

Tween Rotation(Transform* tr, Target target, const Vector3& to, float duration, RotateMode mode) {
    if (!tr) return {};
    auto t = Make(tr, target, Vector4(to, 0), TweenMask::XYZ, duration);
    t->rotateMode = mode;
    return Tween(t);
}

// endValue carries the swing vector here, not a destination, and the shape tells the tweener to
// treat it so.
Tween Punch(Transform* tr, Target target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    if (!tr) return {};
    auto t = Make(tr, target, Vector4(punch, 0), TweenMask::XYZ, duration);
    t->shape = Tweener::Shape::Punch;
    t->vibrato = vibrato;
    t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return Tween(t);
}

// The same object is stored twice: as the transform, which supplies the life token, and as the
// rectTransform with its own type for the anchored position.
Tween Anchor(RectTransform* rt, const Vector2& to, uint8_t mask, float duration) {
    if (!rt) return {};
    auto t = Make(rt, Target::AnchoredPosition, Vector4(to, 0, 0), mask, duration);
    t->rectTransform = rt;
    return Tween(t);
}

}  // namespace

Tween DOMove(Transform* t, const Vector3& to, float d) { return Vector(t, Target::Position, to, d); }
Tween DOMoveX(Transform* t, float to, float d) { return Axis(t, Target::Position, 0, to, d); }
Tween DOMoveY(Transform* t, float to, float d) { return Axis(t, Target::Position, 1, to, d); }
Tween DOMoveZ(Transform* t, float to, float d) { return Axis(t, Target::Position, 2, to, d); }
Tween DOLocalMove(Transform* t, const Vector3& to, float d) { return Vector(t, Target::LocalPosition, to, d); }
Tween DOLocalMoveX(Transform* t, float to, float d) { return Axis(t, Target::LocalPosition, 0, to, d); }
Tween DOLocalMoveY(Transform* t, float to, float d) { return Axis(t, Target::LocalPosition, 1, to, d); }
Tween DOLocalMoveZ(Transform* t, float to, float d) { return Axis(t, Target::LocalPosition, 2, to, d); }

Tween DORotate(Transform* t, const Vector3& to, float d, RotateMode mode) {
    return Rotation(t, Target::Rotation, to, d, mode);
}
Tween DOLocalRotate(Transform* t, const Vector3& to, float d, RotateMode mode) {
    return Rotation(t, Target::LocalRotation, to, d, mode);
}

Tween DOScale(Transform* t, const Vector3& to, float d) { return Vector(t, Target::LocalScale, to, d); }
// One factor for all three axes, so a non-uniform scale ends up uniform.
Tween DOScale(Transform* t, float to, float d) { return Vector(t, Target::LocalScale, Vector3(to), d); }
Tween DOScaleX(Transform* t, float to, float d) { return Axis(t, Target::LocalScale, 0, to, d); }
Tween DOScaleY(Transform* t, float to, float d) { return Axis(t, Target::LocalScale, 1, to, d); }
Tween DOScaleZ(Transform* t, float to, float d) { return Axis(t, Target::LocalScale, 2, to, d); }

Tween DOPunchPosition(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Punch(t, Target::LocalPosition, punch, d, vibrato, elasticity);
}
Tween DOPunchScale(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
    return Punch(t, Target::LocalScale, punch, d, vibrato, elasticity);
}

// As with a punch, endValue holds an amplitude for each axis and not a place to reach.
Tween DOShakePosition(Transform* tr, float d, const Vector3& strength, int vibrato, bool fadeOut) {
    if (!tr) return {};
    auto t = Make(tr, Target::LocalPosition, Vector4(strength, 0), TweenMask::XYZ, d);
    t->shape = Tweener::Shape::Shake;
    // Replaces whatever ease the tweener was created with; a SetEase chained on the returned
    // handle still overrides it.
    t->ease = Ease::Linear;
    t->vibrato = vibrato;
    t->fadeOut = fadeOut;
    // Drawn once per call, so two shakes with equal arguments normally get different seeds.
    t->seed = static_cast<uint32_t>(Random::Range(0, 1 << 30));
    return Tween(t);
}
Tween DOShakePosition(Transform* t, float d, float strength, int vibrato, bool fadeOut) {
    return DOShakePosition(t, d, Vector3(strength, strength, 0), vibrato, fadeOut);
}

Tween DOAnchorPos(RectTransform* t, const Vector2& to, float d) { return Anchor(t, to, TweenMask::X | TweenMask::Y, d); }
// The 0 is never a goal for y: the mask holds only X, so the other component is not driven.
Tween DOAnchorPosX(RectTransform* t, float to, float d) { return Anchor(t, {to, 0}, TweenMask::X, d); }
Tween DOAnchorPosY(RectTransform* t, float to, float d) { return Anchor(t, {0, to}, TweenMask::Y, d); }

}  // namespace eng
