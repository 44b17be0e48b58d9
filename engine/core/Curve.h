#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldCodec.h"

namespace eng {

// One key of a curve: the value at a time and the slopes on either side of it.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    // The slopes follow the neighbouring keys (authored as [time, value]).
    bool smooth = true;
};

// A value over time through keys joined by cubic Hermite segments; before the first key and after
// the last the curve holds their values, and a curve without keys is 0 everywhere.
class Curve {
public:
    Curve() = default;
    // Keys in any order; they are kept by time, and smooth keys take their slopes from their neighbours.
    explicit Curve(std::vector<CurveKey> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    void Prepare();
    std::vector<CurveKey> keys_;
};

// Authored as a list of keys: [time, value] for a smooth key, [time, value, in, out] with its slopes.
template <>
struct FieldCodec<Curve> {
    static bool Read(Curve& out, const Json& v, FieldReadContext& ctx);
    static OrderedJson Write(const Curve& curve, FieldWriteContext& ctx);
    static void Copy(Curve& dst, const Curve& src, FieldCopyContext&) { dst = src; }
    static std::string TypeName() { return "curve [[time, value(, in, out)], ...]"; }
};

}  // namespace eng
