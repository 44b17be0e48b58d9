/*
 * Evaluates keyed curves and converts them to and from JSON. The constructor runs Prepare, which
 * sorts the keys and fills in smooth slopes; Evaluate relies on that order for its binary search.
 * Read builds its result through the same constructor, and Write leaves out the slopes of smooth
 * keys, which Prepare works out again.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace eng {

namespace {

// Keys at the same time have no finite slope, so they count as flat.
float Slope(const CurveKey& a, const CurveKey& b) {
    const float dt = b.time - a.time;
    return dt > 0 ? (b.value - a.value) / dt : 0;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) { Prepare(); }

Curve Curve::Linear(float t0, float v0, float t1, float v1) { return Curve({{t0, v0}, {t1, v1}}); }

void Curve::Prepare() {
    // Stable, so keys sharing a time keep their authored order and can form a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        CurveKey& k = keys_[i];
        if (!k.smooth || n < 2) continue;
        // The slope between the neighbours, so a run of keys on a line stays that line.
        const CurveKey& before = keys_[i == 0 ? 0 : i - 1];
        // An end key stands in for its own missing neighbour: smooth keys (0, 0), (1, 1), (2, 4)
        // get slopes 1, 2 and 3.
        const CurveKey& after = keys_[i + 1 == n ? n - 1 : i + 1];
        k.inTangent = k.outTangent = Slope(before, after);
    }
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The two returns above leave time strictly between the first and last key, so next is neither
    // the first key nor the end.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs from 0 to 1, hence the dt. Halfway, the weights are
    // 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool FieldCodec<Curve>::Read(Curve& out, const Json& v, FieldReadContext& ctx) {
    if (!v.is_array()) {
        ctx.Mismatch("expected a list of keys [time, value(, in, out)]", v);
        return false;
    }
    std::vector<CurveKey> keys;
    keys.reserve(v.size());
    bool ok = true;
    for (size_t i = 0; i < v.size(); ++i) {
        ctx.PushIndex(i);
        float f[4] = {};
        const bool read = v[i].is_array() && (v[i].size() == 2 || v[i].size() == 4) &&
                          detail::ReadFloats(f, 2, 4, v[i], ctx);
        if (read) keys.push_back({f[0], f[1], f[2], f[3], v[i].size() == 2});
        else if (!v[i].is_array() || (v[i].size() != 2 && v[i].size() != 4))
            ctx.Mismatch("expected [time, value] or [time, value, in, out]", v[i]);
        // The loop goes on after a bad key, so one read checks them all.
        ok = ok && read;
        ctx.Pop();
    }
    // A bad key would bend the whole curve, so the field keeps what it had.
    if (!ok) return false;
    out = Curve(std::move(keys));
    return true;
}

OrderedJson FieldCodec<Curve>::Write(const Curve& curve, FieldWriteContext&) {
    OrderedJson out = OrderedJson::array();
    for (const CurveKey& k : curve.keys()) {
        if (k.smooth) {
            const float f[] = {k.time, k.value};
            out.push_back(detail::FloatsJson(f, 2));
        } else {
            const float f[] = {k.time, k.value, k.inTangent, k.outTangent};
            out.push_back(detail::FloatsJson(f, 4));
        }
    }
    return out;
}

}  // namespace eng
