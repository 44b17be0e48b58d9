/*
 * Parses the source text of an enumerator list into name and value pairs, then answers lookups
 * both ways by scanning them in declaration order.
 */
#include "engine/core/Enum.h"

#include <cctype>
#include <cstdlib>

namespace eng {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

EnumTable::EnumTable(const char* typeName, const char* membersText) : typeName_(typeName) {
    std::string_view rest(membersText);
    // Numbering follows the language: "A, B = 5, C" gives 0, 5 and 6.
    int64_t next = 0;
    while (!rest.empty()) {
        const size_t comma = rest.find(',');
        std::string_view item = Trim(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        // A trailing comma leaves an empty item, which must not become a member.
        if (item.empty()) continue;
        const size_t eq = item.find('=');
        std::string_view name = Trim(item.substr(0, eq));
        if (eq != std::string_view::npos) {
            const std::string valueText(Trim(item.substr(eq + 1)));
            // Base 0 also accepts hexadecimal, so "0x10" gives 16.
            next = std::strtoll(valueText.c_str(), nullptr, 0);
        }
        members_.push_back({std::string(name), next});
        ++next;
    }
}

const std::string* EnumTable::NameOf(int64_t value) const {
    // When two members share a value, the one declared first gives the name.
    for (const auto& m : members_)
        if (m.value == value) return &m.name;
    return nullptr;
}

std::optional<int64_t> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& m : members_)
        if (m.name == name) return m.value;
    return std::nullopt;
}

}  // namespace eng
