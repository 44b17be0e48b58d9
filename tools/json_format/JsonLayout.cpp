/*
 * Parses JSON text and writes it back in a compact layout. A value is first rendered on one line;
 * the writer keeps that rendering when it fits the current line, and otherwise splits the value by
 * kind and puts its parts through the same test. The text built so far is the only state, and the
 * current column is read back from it, so output must be appended strictly in order.
 */
#include "tools/json_format/JsonLayout.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace tools {
namespace {

using Json = nlohmann::ordered_json;
// Counted in bytes, so a non-ASCII character takes more than one.
constexpr std::size_t kWidth = 110;

// Integers are dumped untouched. Floats are rounded first, so 2.00001 gives 2, while 0.25 is
// printed as 0.2500 and then loses its trailing zeros.
std::string NumberText(const Json& v) {
    if (!v.is_number_float()) return v.dump();
    double rounded = std::round(v.get<double>() * 1e4) / 1e4;
    if (rounded == 0) rounded = 0;  // no "-0"
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", rounded);
        return buf;
    }
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.4f", rounded);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    return s;
}

bool IsNumericArray(const Json& v) {
    if (!v.is_array() || v.empty()) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    return true;
}

// Dumping the key as a JSON string quotes and escapes it; non-ASCII characters stay as they are.
std::string Key(const std::string& key) { return Json(key).dump(-1, ' ', false, Json::error_handler_t::strict) + ": "; }

// The value on one line.
std::string Inline(const Json& v) {
    if (v.is_number()) return NumberText(v);
    if (v.is_object()) {
        if (v.empty()) return "{}";
        std::string s = "{ ";
        bool first = true;
        for (const auto& [key, member] : v.items()) {
            if (!first) s += ", ";
            first = false;
            s += Key(key) + Inline(member);
        }
        return s + " }";
    }
    if (v.is_array()) {
        if (v.empty()) return "[]";
        const bool plain = IsNumericArray(v);
        std::string s = plain ? "[" : "[ ";
        bool first = true;
        for (const auto& e : v) {
            if (!first) s += ", ";
            first = false;
            s += Inline(e);
        }
        return s + (plain ? "]" : " ]");
    }
    return v.dump(-1, ' ', false, Json::error_handler_t::strict);
}

class Writer {
public:
    std::string text;

    void Value(const Json& v, std::size_t indent) {
        const std::string one = Inline(v);
        if (Column() + one.size() <= kWidth) {
            text += one;
        } else if (IsNumericArray(v)) {
            NumberArray(v, indent);
        } else if (v.is_object()) {
            Object(v, indent);
        } else if (v.is_array()) {
            Array(v, indent);
        } else {
            // A string or other scalar cannot be split, so a long one may run past the width.
            text += one;
        }
    }

private:
    std::size_t Column() const {
        const auto nl = text.rfind('\n');
        return nl == std::string::npos ? text.size() : text.size() - nl - 1;
    }
    void NewLine(std::size_t indent) { text += '\n' + std::string(indent, ' '); }

    void Object(const Json& v, std::size_t indent) {
        text += "{ ";
        bool first = true;
        for (const auto& [key, member] : v.items()) {
            // The one-line piece is only measured; the member is written through Value, so a long
            // one can still break at the deeper indent.
            const std::string piece = Key(key) + Inline(member);
            if (!first) {
                text += ",";
                // A member that fits beside the others shares their line; a long one starts its own.
                if (Column() + 1 + piece.size() + 2 <= kWidth) text += ' ';
                else NewLine(indent + 2);
            }
            first = false;
            text += Key(key);
            Value(member, indent + 2);
        }
        text += " }";
    }

    void Array(const Json& v, std::size_t indent) {
        text += "[";
        bool first = true;
        for (const auto& e : v) {
            if (!first) text += ",";
            first = false;
            NewLine(indent + 2);
            Value(e, indent + 2);
        }
        text += " ]";
    }

    void NumberArray(const Json& v, std::size_t indent) {
        text += "[";
        bool first = true;
        for (const auto& e : v) {
            const std::string n = NumberText(e);
            if (!first) {
                text += ",";
                // The last 1 is kept for the comma or bracket that follows the number.
                if (Column() + 1 + n.size() + 1 <= kWidth) text += ' ';
                else NewLine(indent + 1);
            }
            first = false;
            text += n;
        }
        text += "]";
    }
};

}  // namespace

// On a parse failure error is filled and out keeps its old content; on success out ends with a
// newline.
bool FormatJson(const std::string& text, std::string& out, std::string& error) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::exception& e) {
        error = e.what();
        return false;
    }
    Writer writer;
    writer.Value(doc, 0);
    out = std::move(writer.text) + "\n";
    return true;
}

}  // namespace tools
