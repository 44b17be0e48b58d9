/*
 * Reads names, values and descriptions of a registered enumeration from its member table.
 * GetDescriptAttr collects a member's labels, GetDescription takes the first or falls back to the
 * name, and both maps are built on that. The lists and maps are built anew on each call.
 */
#pragma once
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Enum.h"

// Descriptions of enumeration members. An enumeration gives its members labels by declaring, next
// to it, `std::vector<std::string> DescribeEnum(E member)`; a member without a label is described
// by its name.
class EnumHelper {
public:
    template <eng::RegisteredEnum E>
    static std::vector<std::string> GetDescriptAttr(E member) {
        // A value outside the table gets no labels, so DescribeEnum is called only with real
        // members.
        if (!eng::TableOf<E>().NameOf(static_cast<int64_t>(member))) return {};
        // Decided at compile time: DescribeEnum is found through the argument's type, so it has to
        // be declared in the enumeration's namespace.
        if constexpr (requires { DescribeEnum(member); }) return DescribeEnum(member);
        return {};
    }

    template <eng::RegisteredEnum E>
    static std::string GetDescription(E member) {
        std::vector<std::string> labels = GetDescriptAttr(member);
        return labels.empty() ? eng::EnumName(member) : labels.front();
    }

    // E cannot be deduced from an int, so the caller names it. A value without an entry gives
    // nullopt.
    template <eng::RegisteredEnum E>
    static std::optional<std::string> GetDescription(int value) {
        for (const auto& [description, v] : GetNameAndValue<E>())
            if (v == value) return description;
        return std::nullopt;
    }

    // Description -> value; of two members with one description the first is kept (logged).
    template <eng::RegisteredEnum E>
    static std::map<std::string, int> GetNameAndValue() {
        std::map<std::string, int> out;
        for (const auto& m : eng::TableOf<E>().members()) {
            const int value = static_cast<int>(m.value);
            // emplace leaves an existing key alone and reports false: if members 1 and 2 are both
            // described as "x", the map keeps x -> 1.
            if (!out.emplace(GetDescription(static_cast<E>(value)), value).second)
                eng::Debug::LogWarning("EnumHelper: a description is used twice in " + eng::TableOf<E>().typeName());
        }
        return out;
    }

    template <eng::RegisteredEnum E>
    static std::vector<std::string> GetEnumNamesList() {
        std::vector<std::string> out;
        for (const auto& m : eng::TableOf<E>().members()) out.push_back(m.name);
        return out;
    }

    template <eng::RegisteredEnum E>
    static std::vector<int> GetEnumValuesList() {
        std::vector<int> out;
        for (const auto& m : eng::TableOf<E>().members()) out.push_back(static_cast<int>(m.value));
        // Sorted ascending, while GetEnumNamesList keeps the table's order, so equal positions in
        // the two lists need not belong to one member.
        std::sort(out.begin(), out.end());
        return out;
    }

    template <eng::RegisteredEnum E>
    static std::map<E, std::string> GetNameAndDescriptions() {
        // Keyed by member, so members that share a description all keep their entry, unlike in
        // GetNameAndValue.
        std::map<E, std::string> out;
        for (const auto& m : eng::TableOf<E>().members()) {
            const E member = static_cast<E>(m.value);
            out.emplace(member, GetDescription(member));
        }
        return out;
    }
};
