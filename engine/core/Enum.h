#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Member names and values of an enumeration declared with ENG_ENUM, parsed once from its source
// text. Members parse and print by exact name: "3" or "a, b" is not a member.
class EnumTable {
public:
    struct Member {
        std::string name;
        int64_t value;
    };
    EnumTable(const char* typeName, const char* membersText);
    const std::string& typeName() const { return typeName_; }
    const std::vector<Member>& members() const { return members_; }
    const std::string* NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    std::string typeName_;
    std::vector<Member> members_;
};

// Declares `enum class Name : Underlying { members }` and its table (namespace scope).
#define ENG_ENUM(Name, Underlying, ...)                                          \
    enum class Name : Underlying { __VA_ARGS__ };                                \
    inline const ::eng::EnumTable& EnumTableOf(Name) {                           \
        static const ::eng::EnumTable table(#Name, #__VA_ARGS__);                \
        return table;                                                            \
    }

// The same inside a class.
#define ENG_NESTED_ENUM(Name, Underlying, ...)                                   \
    enum class Name : Underlying { __VA_ARGS__ };                                \
    friend const ::eng::EnumTable& EnumTableOf(Name) {                           \
        static const ::eng::EnumTable table(#Name, #__VA_ARGS__);                \
        return table;                                                            \
    }

template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires(E e) { EnumTableOf(e); };

template <RegisteredEnum E>
const EnumTable& TableOf() {
    return EnumTableOf(E{});
}

// The member name, or the number as text for a value that names no member.
template <RegisteredEnum E>
std::string EnumName(E value) {
    const auto v = static_cast<int64_t>(value);
    if (const std::string* n = TableOf<E>().NameOf(v)) return *n;
    return std::to_string(v);
}

template <RegisteredEnum E>
bool TryParseEnum(std::string_view name, E& out) {
    if (auto v = TableOf<E>().ValueOf(name)) {
        out = static_cast<E>(*v);
        return true;
    }
    return false;
}

template <RegisteredEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    E e{};
    if (TryParseEnum(name, e)) return e;
    return std::nullopt;
}

template <RegisteredEnum E>
int EnumCount() {
    return static_cast<int>(TableOf<E>().members().size());
}

template <RegisteredEnum E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& m : TableOf<E>().members()) out.push_back(static_cast<E>(m.value));
    return out;
}

}  // namespace eng
