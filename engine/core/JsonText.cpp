/*
 * Turns outside text into JSON values and narrows JSON numbers to C++ types, reporting failure
 * through an empty optional instead of an exception or an undefined cast.
 */
#include "engine/core/JsonText.h"

#include <cmath>

namespace eng {

using nlohmann::json;

std::optional<json> ParseJsonText(std::string_view text, std::string& error, int maxDepth) {
    bool tooDeep = false;
    // The parser itself keeps its own stack; a value past the limit is skipped, then refused.
    const json::parser_callback_t limitDepth = [&](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // The outermost container has depth 0, so a maxDepth of 1 accepts [1] and refuses [[1]].
        // Plain values don't count as a level.
        if (opens && depth >= maxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        json parsed = json::parse(text.begin(), text.end(), limitDepth);
        if (!tooDeep) return parsed;
        error = "values are nested deeper than " + std::to_string(maxDepth) + " levels";
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

std::optional<float> JsonFloat(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Written as a negated comparison so that NaN fails as well; 1e39 is refused too.
    if (!(std::abs(d) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(d);
}

std::optional<int> JsonInt(const json& v, int min, int max) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // The range is checked before the cast. 3.0 passes as 3, while 3.5 is refused.
    if (!(d >= min && d <= max) || d != std::floor(d)) return std::nullopt;
    return static_cast<int>(d);
}

}  // namespace eng
