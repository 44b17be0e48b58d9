#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

class RectTransform;
class Transform;

ENG_ENUM(LoopType, int, Restart, Yoyo, Incremental)
// Fast turns the shortest way to the end angles; FastBeyond360 turns through the full difference.
ENG_ENUM(RotateMode, int, Fast, FastBeyond360)

// Which parts of a value a tween writes (the rest is read back and kept), so that e.g. an RGB
// tween and an alpha tween can run on one colour at once.
namespace TweenMask {
constexpr uint8_t X = 1, Y = 2, Z = 4, XYZ = 7;
constexpr uint8_t R = 1, G = 2, B = 4, A = 8, RGB = 7, RGBA = 15;
}  // namespace TweenMask

// One tween's whole state. Pooled by the TweenManager and reached through Tween handles.
struct Tweener {
    enum class Target : uint8_t { Position, LocalPosition, Rotation, LocalRotation, LocalScale, AnchoredPosition, Float, Color };
    enum class Shape : uint8_t { Lerp, Punch, Shake };

    // What it drives.
    Target target = Target::Float;
    Shape shape = Shape::Lerp;
    uint8_t mask = TweenMask::RGBA;
    Transform* transform = nullptr;
    RectTransform* rectTransform = nullptr;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Color()> getColor;
    std::function<void(const Color&)> setColor;
    // Lifetime: the tween dies silently with the object it belongs to.
    const Object* owner = nullptr;
    std::shared_ptr<LifeToken> ownerLife;
    // Of the transform it drives: SetTarget may bind the tween to another object, and the
    // transform must still end the tween when it goes.
    std::shared_ptr<LifeToken> transformLife;

    // Values, as up to four floats.
    Vector4 startValue{0}, endValue{0}, change{0};
    bool hasStartValue = false;  // a "from" tween set it at creation

    // Settings.
    float duration = 0, delay = 0;
    int loops = 1;  // passes; -1 endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    RotateMode rotateMode = RotateMode::Fast;
    bool relative = false, speedBased = false, unscaledTime = false, autoKill = true;
    int vibrato = 10;
    float elasticity = 1;
    bool fadeOut = true;
    uint32_t seed = 0;
    std::function<void()> onStart, onUpdate, onComplete;

    // Play state.
    double elapsed = 0;
    float delayElapsed = 0;
    bool live = false, started = false, paused = false, backwards = false, complete = false;
    uint32_t generation = 0;
    size_t slot = 0;  // place in the manager's pool

    bool endless() const { return loops < 0 && duration > 0; }
    double totalDuration() const { return static_cast<double>(duration) * (loops < 0 ? 1 : loops); }

    // Reads the driven value now.
    Vector4 Read() const;
    // Writes the masked parts of v.
    void Write(const Vector4& v);
    // Takes the start value (unless "from" set it) and works out the change.
    void Startup();
    // The value at a point of the whole run (all passes), and writes it.
    void ApplyAt(double at);
    // Puts the tween back to its first frame.
    void WriteStart() { ApplyAt(0); }

private:
    Vector4 ValueAt(double at) const;
    Vector4 Offset(float t) const;
};

}  // namespace eng
