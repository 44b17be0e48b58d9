#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class RectTransform;
class Transform;

// Tweens of a transform. Each is bound to the transform: it keeps running while the object is
// inactive, dies silently with it, and Tweens::Kill(transform) stops it. A null transform gives
// a dead handle.

Tween DOMove(Transform* t, const Vector3& to, float duration);
Tween DOMoveX(Transform* t, float to, float duration);
Tween DOMoveY(Transform* t, float to, float duration);
Tween DOMoveZ(Transform* t, float to, float duration);
Tween DOLocalMove(Transform* t, const Vector3& to, float duration);
Tween DOLocalMoveX(Transform* t, float to, float duration);
Tween DOLocalMoveY(Transform* t, float to, float duration);
Tween DOLocalMoveZ(Transform* t, float to, float duration);

// Euler angles in degrees.
Tween DORotate(Transform* t, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, const Vector3& to, float duration, RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Transform* t, const Vector3& to, float duration);
Tween DOScale(Transform* t, float to, float duration);
Tween DOScaleX(Transform* t, float to, float duration);
Tween DOScaleY(Transform* t, float to, float duration);
Tween DOScaleZ(Transform* t, float to, float duration);

// Swings out by punch and back, ending where it began; elasticity 0..1 scales the swings back.
Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
// Random jolts within strength (local units), vibrato a second, ending where it began.
Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10, bool fadeOut = true);
// The same in the x-y plane.
Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, bool fadeOut = true);

Tween DOAnchorPos(RectTransform* t, const Vector2& to, float duration);
Tween DOAnchorPosX(RectTransform* t, float to, float duration);
Tween DOAnchorPosY(RectTransform* t, float to, float duration);

}  // namespace eng
