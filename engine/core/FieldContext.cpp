#include "engine/core/FieldContext.h"

namespace eng {

namespace {

// Containers below this depth are shown as […] or {…}.
constexpr int kPreviewDepth = 2;

// The longest prefix of s of at most n bytes that does not cut a UTF-8 sequence.
std::string_view Utf8Prefix(std::string_view s, size_t n) {
    if (s.size() <= n) return s;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

void AppendPreview(std::string& out, const Json& v, int depth, size_t limit) {
    if (!v.is_array() && !v.is_object()) {
        if (v.is_string() && v.get_ref<const std::string&>().size() > limit) {
            out += Json(std::string(Utf8Prefix(v.get_ref<const std::string&>(), limit))).dump(-1, ' ', false,
                                                                                          Json::error_handler_t::replace);
            out += "…";
            return;
        }
        out += v.dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    const bool list = v.is_array();
    if (v.empty() || depth >= kPreviewDepth) {
        out += v.empty() ? (list ? "[]" : "{}") : (list ? "[…]" : "{…}");
        return;
    }
    out += list ? '[' : '{';
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ", ";
        if (out.size() >= limit) {
            out += "…";
            break;
        }
        first = false;
        if (!list) out += Json(it.key()).dump(-1, ' ', false, Json::error_handler_t::replace) + ": ";
        AppendPreview(out, it.value(), depth + 1, limit);
    }
    out += list ? ']' : '}';
}

}  // namespace

void FieldReadContext::Mismatch(std::string_view expected, const Json& found) {
    Error(std::string(expected) + ", found " + JsonPreview(found));
}

std::string FieldReadContext::JsonPath() const {
    std::string s;
    for (const auto& p : path_) s += "/" + p;
    return s.empty() ? "/" : s;
}

std::string JsonPreview(const Json& value, size_t maxChars) {
    // Every list stops adding elements once the text is past maxChars, so it ends a little beyond it.
    std::string out;
    AppendPreview(out, value, 0, maxChars);
    return out;
}

}  // namespace eng
