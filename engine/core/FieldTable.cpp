/*
 * Checks JSON values and converts them to C++ fields, and turns floats, references and type names
 * into their written form. A record is read by looking up each JSON key in its field table and
 * calling that entry's reader, which may in turn use the number, list and reference helpers here.
 * Failures are reported through the context, which carries the JSON path, and the helpers assign
 * their output only once the whole value has passed.
 */
#include "engine/core/FieldTable.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace eng {

// Keeps going after a bad field, so one pass reports every problem and the good fields are still
// assigned. False means a required field was missing or unreadable; self may be partly filled by
// then.
bool FieldTableBase::ReadAll(void* self, const Json& v, FieldReadContext& ctx) const {
    if (!v.is_object()) {
        ctx.Mismatch("expected an object", v);
        return false;
    }
    bool usable = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        // Skipping leaves the field as it was. A required field skipped here is still caught by
        // the loop below, which counts null as missing.
        if (it.value().is_null() && ctx.NullKeepsDefault()) continue;
        ctx.PushKey(it.key());
        if (const FieldEntry* f = Find(it.key())) {
            // An optional field that fails to read costs only itself.
            if (!f->read(self, it.value(), ctx) && f->required) usable = false;
        } else {
            ctx.UnknownField(it.key());
        }
        ctx.Pop();
    }
    for (const FieldEntry& f : fields_) {
        if (!f.required) continue;
        const auto it = v.find(f.name);
        if (it != v.end() && !it->is_null()) continue;
        ctx.Error("missing \"" + f.name + "\"");
        usable = false;
    }
    return usable;
}

namespace detail {

namespace {

std::string RangeText(int64_t lo, uint64_t hi) { return std::to_string(lo) + " to " + std::to_string(hi); }

}  // namespace

// Accepts all three ways the JSON library holds a number. The unsigned test must come first,
// because is_number_integer is also true for unsigned values, and one above the int64 maximum
// would not survive being read as int64.
bool ReadInteger(int64_t& out, int64_t lo, int64_t hi, const Json& v, FieldReadContext& ctx) {
    const auto outOfRange = [&] {
        ctx.Mismatch("out of range (" + RangeText(lo, static_cast<uint64_t>(hi)) + ")", v);
        return false;
    };
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        // A negative hi is ruled out before the cast, which would otherwise turn it into a huge
        // limit.
        if (hi < 0 || u > static_cast<uint64_t>(hi)) return outOfRange();
        out = static_cast<int64_t>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        if (i < lo || i > hi) return outOfRange();
        out = i;
        return true;
    }
    if (!v.is_number()) {
        ctx.Mismatch("expected a number", v);
        return false;
    }
    const double d = v.get<double>();
    // 3.0 passes and 3.5 does not. NaN fails here too, since it differs from itself, while
    // infinity passes and is stopped by the range check.
    if (std::trunc(d) != d) {
        ctx.Mismatch("expected a whole number", v);
        return false;
    }
    // Compared as doubles: both ends are exact for every integer type up to 32 bits, and 64-bit ends
    // round outwards, so the last check keeps the conversion defined.
    if (d < static_cast<double>(lo) || d > static_cast<double>(hi) || d >= 9223372036854775808.0) return outOfRange();
    out = static_cast<int64_t>(d);
    return true;
}

bool ReadUnsigned64(uint64_t& out, const Json& v, FieldReadContext& ctx) {
    // Taken directly because ReadInteger's bounds are signed and would refuse the upper half of
    // the range. Whole floats such as 5.0 and negative numbers go on to ReadInteger, which refuses
    // the latter.
    if (v.is_number_unsigned()) {
        out = v.get<uint64_t>();
        return true;
    }
    int64_t n = 0;
    if (!ReadInteger(n, 0, std::numeric_limits<int64_t>::max(), v, ctx)) return false;
    out = static_cast<uint64_t>(n);
    return true;
}

bool ReadFloating(double& out, double limit, const Json& v, FieldReadContext& ctx) {
    if (!v.is_number()) {
        ctx.Mismatch("expected a number", v);
        return false;
    }
    const double d = v.get<double>();
    // Written as a negated comparison so that NaN is refused as well.
    if (!(std::fabs(d) <= limit)) {
        ctx.Mismatch("out of range for a float", v);
        return false;
    }
    out = d;
    return true;
}

bool ReadFloats(float* out, int minCount, int maxCount, const Json& v, FieldReadContext& ctx) {
    const double limit = std::numeric_limits<float>::max();
    double d = 0;
    // A bare number sets only the first component and the rest keep the caller's presets, so a
    // rotation given as 90 reads as [90, 0, 0].
    if (v.is_number() && minCount <= 1) {
        if (!ReadFloating(d, limit, v, ctx)) return false;
        out[0] = static_cast<float>(d);
        return true;
    }
    // Anything but a list counts as -1, which fails the minimum check and gets the same message as
    // a wrong length.
    const int n = v.is_array() ? static_cast<int>(v.size()) : -1;
    if (n < minCount || n > maxCount) {
        ctx.Mismatch(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                          : "expected a list of " + std::to_string(minCount) + " to " +
                                                std::to_string(maxCount) + " numbers",
                     v);
        return false;
    }
    // Collected here first, so a bad third element does not leave two new values in out. The
    // buffer limits maxCount to 4.
    float read[4];
    for (int i = 0; i < n; ++i) {
        const Json& item = v[static_cast<size_t>(i)];
        if (!item.is_number()) {
            ctx.Mismatch("expected numbers in the list", v);
            return false;
        }
        if (!ReadFloating(d, limit, item, ctx)) return false;
        read[i] = static_cast<float>(d);
    }
    // Only n values are copied: a colour of three numbers keeps its preset alpha of 1.
    std::copy(read, read + n, out);
    return true;
}

OrderedJson FloatJson(float f) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(f)) return nullptr;
    char text[32];
    // Widening 0.1f straight to double would print as 0.10000000149011612. Going through the
    // shortest text, "0.1", gives the double that prints as 0.1.
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    return shortest;
}

OrderedJson FloatsJson(const float* values, int count) {
    OrderedJson out = OrderedJson::array();
    for (int i = 0; i < count; ++i) out.push_back(FloatJson(values[i]));
    return out;
}

// An empty result means "no reference" and clears the field, while nullopt means the value was
// refused. "@Panel/Icon" gives "Panel/Icon".
std::optional<std::string> ReadReferencePath(const Json& v, FieldReadContext& ctx) {
    if (v.is_null()) return std::string();
    if (!v.is_string()) {
        ctx.Mismatch("expected a reference \"@path\" or null", v);
        return std::nullopt;
    }
    const std::string s = v.get<std::string>();
    if (s.empty()) return s;
    if (s[0] != '@') {
        ctx.Error("a reference must start with @: " + JsonPreview(v));
        return std::nullopt;
    }
    return s.substr(1);
}

Component* FindComponentOf(GameObject* go, bool (*matches)(Component*)) {
    for (const auto& c : go->components())
        if (matches(c.get())) return c.get();
    return nullptr;
}

OrderedJson WriteReference(const Object* target, FieldWriteContext& ctx) {
    const GameObject* go = dynamic_cast<const GameObject*>(target);
    // A component is written as the path of its object, without its own type; reading finds it
    // again as the first component there that matches the field's type.
    if (const auto* c = dynamic_cast<const Component*>(target)) go = c->gameObject();
    if (!go) return nullptr;
    const std::optional<std::string> path = ctx.PathOf(*go);
    return path ? OrderedJson("@" + *path) : OrderedJson(nullptr);
}

std::string TypeNameOf(const std::type_info& type) {
    if (const TypeInfo* info = ComponentRegistry::Instance().Find(std::type_index(type))) return info->name;
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 ? demangled.get() : type.name();
    if (name.starts_with("eng::")) name.erase(0, 5);
    return name;
}

// Only a signed integer of int's size is called "int"; the others carry their width, such as
// "uint32" or "int64".
std::string NumberTypeName(bool integral, bool isSigned, size_t bytes) {
    if (!integral) return bytes == sizeof(float) ? "float" : "double";
    if (isSigned && bytes == sizeof(int)) return "int";
    return std::string(isSigned ? "int" : "uint") + std::to_string(bytes * 8);
}

}  // namespace detail

bool XYObject::Read(Vector2& out, const Json& v, FieldReadContext& ctx) {
    const auto x = v.is_object() ? v.find("x") : v.end();
    const auto y = v.is_object() ? v.find("y") : v.end();
    // For a non-object both iterators equal end(), and the test stops before either is
    // dereferenced.
    if (x == v.end() || y == v.end() || !x->is_number() || !y->is_number()) {
        ctx.Mismatch("expected {\"x\": number, \"y\": number}", v);
        return false;
    }
    const double limit = std::numeric_limits<float>::max();
    double dx = 0, dy = 0;
    // Both numbers are checked before out is assigned, so a bad y does not leave a new x behind.
    if (!detail::ReadFloating(dx, limit, *x, ctx) || !detail::ReadFloating(dy, limit, *y, ctx)) return false;
    out = {static_cast<float>(dx), static_cast<float>(dy)};
    return true;
}

}  // namespace eng
