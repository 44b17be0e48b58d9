/*
 * Computes and writes the value of one tween at a given time. Startup runs once, before the first
 * write, and reduces the settings to a start value and a change; ValueAt then maps elapsed time to
 * a pass, an eased fraction and a value, with Offset supplying the path of punches and shakes.
 * Values of all kinds travel as four floats, and the mask decides which of them are driven.
 * Nothing accumulates between frames, so a tween can jump to a time or run backwards.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

Vector4 FromVector3(const Vector3& v) { return {v.x, v.y, v.z, 0}; }
Vector4 FromColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Keeps the parts of `current` outside the mask.
Vector4 Merge(Vector4 current, const Vector4& v, uint8_t mask) {
    // With mask 8, current (1, 0.5, 0, 1) and v (0, 0, 0, 0.25) give (1, 0.5, 0, 0.25).
    for (int i = 0; i < 4; ++i)
        if (mask & (1u << i)) current[i] = v[i];
    return current;
}

// A repeatable value in [-1, 1] for (seed, index), so a shake needs no stored path.
float Noise(uint32_t seed, uint32_t index) {
    uint32_t h = seed ^ (index * 0x9E3779B9u);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // An h of 0 gives -1 and the largest h gives 1.
    return static_cast<float>(h) / 4294967295.0f * 2 - 1;
}

}  // namespace

Vector4 Tweener::Read() const {
    switch (target) {
        case Target::Position: return FromVector3(transform->position());
        case Target::LocalPosition: return FromVector3(transform->localPosition());
        case Target::Rotation: return FromVector3(transform->eulerAngles());
        case Target::LocalRotation: return FromVector3(transform->localEulerAngles());
        case Target::LocalScale: return FromVector3(transform->localScale());
        case Target::AnchoredPosition: {
            const Vector2 p = rectTransform->anchoredPosition();
            return {p.x, p.y, 0, 0};
        }
        case Target::Float: return {getFloat ? getFloat() : 0, 0, 0, 0};
        case Target::Color: return getColor ? FromColor(getColor()) : Vector4(0);
    }
    return Vector4(0);
}

void Tweener::Write(const Vector4& v) {
    // Rotations and colours with every part driven skip the read-back.
    switch (target) {
        case Target::Position: transform->set_position(Vector3(Merge(FromVector3(transform->position()), v, mask))); break;
        case Target::LocalPosition:
            transform->set_localPosition(Vector3(Merge(FromVector3(transform->localPosition()), v, mask)));
            break;
        case Target::Rotation: transform->set_eulerAngles(Vector3(v)); break;
        case Target::LocalRotation: transform->set_localEulerAngles(Vector3(v)); break;
        case Target::LocalScale:
            transform->set_localScale(Vector3(Merge(FromVector3(transform->localScale()), v, mask)));
            break;
        case Target::AnchoredPosition: {
            const Vector2 p = rectTransform->anchoredPosition();
            const Vector4 m = Merge({p.x, p.y, 0, 0}, v, mask);
            rectTransform->set_anchoredPosition({m.x, m.y});
            break;
        }
        case Target::Float:
            if (setFloat) setFloat(v.x);
            break;
        case Target::Color: {
            if (!setColor) break;
            // Without a getter there is nothing to merge with, so the colour is written whole.
            const Vector4 c = mask == TweenMask::RGBA || !getColor ? v : Merge(FromColor(getColor()), v, mask);
            setColor(Color(c.x, c.y, c.z, c.w));
            break;
        }
    }
}

void Tweener::Startup() {
    started = true;
    // Read at the first advance, not at creation, so a delayed tween starts from wherever the
    // value is by then.
    if (!hasStartValue) startValue = Read();
    if (shape != Shape::Lerp) {
        change = endValue;  // punch direction or shake strength
        return;
    }
    const bool rotation = target == Target::Rotation || target == Target::LocalRotation;
    for (int i = 0; i < 4; ++i) {
        if (!(mask & (1u << i))) {
            change[i] = 0;
        } else if (relative && !hasStartValue) {
            change[i] = endValue[i];
        } else if (rotation && rotateMode == RotateMode::Fast) {
            // From 350 to 10 degrees this gives 20, where the plain difference would be -340.
            change[i] = DeltaAngle(startValue[i], endValue[i]);
        } else {
            change[i] = endValue[i] - startValue[i];
        }
    }
    if (speedBased) {
        // The duration field holds a speed in units (or degrees) a second.
        const float distance = glm::length(change);
        // A distance of 10 at speed 5 takes 2 seconds. A second run would take those seconds for a
        // speed, hence the started flag.
        duration = duration > 0 ? distance / duration : 0;
    }
}

Vector4 Tweener::Offset(float t) const {
    if (shape == Shape::Punch) {
        // A decaying oscillation; elasticity scales the swings back past the start.
        float swing = std::sin(t * 6.28318531f * static_cast<float>(vibrato));
        if (swing < 0) swing *= elasticity;
        return change * (swing * (1 - t));
    }
    // Shake: straight lines between repeatable random points, still at both ends.
    const int segments = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    const float pos = t * static_cast<float>(segments);
    // At t = 1 pos equals segments; the cap keeps k on the last segment and f becomes 1, which
    // lands on the zero end point.
    const int k = std::min(static_cast<int>(pos), segments - 1);
    auto point = [&](int i) {
        if (i <= 0 || i >= segments) return Vector4(0);
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(segments) : 1;
        // Steps of four keep the three indices of one point apart from those of the next.
        const uint32_t base = static_cast<uint32_t>(i) * 4;
        return Vector4(Noise(seed, base), Noise(seed, base + 1), Noise(seed, base + 2), 0) * change * fade;
    };
    const float f = pos - static_cast<float>(k);
    return point(k) * (1 - f) + point(k + 1) * f;
}

Vector4 Tweener::ValueAt(double at) const {
    int pass = 0;
    float t = 1;
    if (duration > 0) {
        pass = static_cast<int>(std::floor(at / duration));
        // With duration 2 and 3 loops, time 6 would fall in a fourth pass; held at pass 2, t
        // becomes 1 and the run rests on its end.
        if (loops >= 0 && pass >= loops) pass = loops - 1;
        t = static_cast<float>((at - static_cast<double>(pass) * duration) / duration);
        t = std::clamp(t, 0.0f, 1.0f);
    } else if (loops > 0) {
        // A tween without duration sits at the end of its last pass, which for a yoyo with an even
        // number of loops is the start value.
        pass = loops - 1;
    }
    const bool reversed = loopType == LoopType::Yoyo && (pass % 2) == 1;
    // Reversing the input of the ease makes the way back retrace the way out exactly.
    const float eased = EaseValue(ease, reversed ? 1 - t : t);
    if (shape != Shape::Lerp) return startValue + Offset(eased);
    const float base = loopType == LoopType::Incremental ? static_cast<float>(pass) : 0;
    // Incremental passes stack up: halfway through pass 2 with a linear ease, the value is the
    // start plus 2.5 changes.
    return startValue + change * (base + eased);
}

void Tweener::ApplyAt(double at) { Write(ValueAt(at)); }

}  // namespace eng
