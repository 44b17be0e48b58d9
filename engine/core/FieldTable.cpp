#include "engine/core/FieldTable.h"

#include "engine/core/GameObject.h"

namespace eng::detail {

bool ReadNumber(double& out, const Json& v, FieldReadContext& ctx) {
    if (!v.is_number()) {
        ctx.Error("expected a number");
        return false;
    }
    out = v.get<double>();
    return true;
}

bool ReadFloats(float* out, int minCount, int maxCount, const Json& v, FieldReadContext& ctx) {
    if (v.is_number() && minCount <= 1) {
        out[0] = v.get<float>();
        return true;
    }
    const int n = v.is_array() ? static_cast<int>(v.size()) : -1;
    if (n < minCount || n > maxCount) {
        ctx.Error(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                       : "expected a list of " + std::to_string(minCount) + " to " +
                                             std::to_string(maxCount) + " numbers");
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!v[static_cast<size_t>(i)].is_number()) {
            ctx.Error("expected numbers in the list");
            return false;
        }
        out[i] = v[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

std::optional<std::string> ReadReferencePath(const Json& v, FieldReadContext& ctx) {
    if (v.is_null()) return std::string();
    if (!v.is_string()) {
        ctx.Error("expected a reference \"@path\" or null");
        return std::nullopt;
    }
    const std::string s = v.get<std::string>();
    if (s.empty()) return s;
    if (s[0] != '@') {
        ctx.Error("a reference must start with @: \"" + s + "\"");
        return std::nullopt;
    }
    return s.substr(1);
}

Component* FindComponentOf(GameObject* go, bool (*matches)(Component*)) {
    for (const auto& c : go->components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

}  // namespace eng::detail
