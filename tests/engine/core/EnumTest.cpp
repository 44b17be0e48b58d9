/*
 * Checks that an ENG_ENUM type can be counted, printed and parsed by its member names, including
 * one with a set value and texts that must be refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Enum.h"

namespace sample {
ENG_ENUM(Room, int, None, Loading, SelectRoom, Keting = 15, Canting)
}

TEST(EnumTest, MembersParseAndPrintByExactName) {
    using sample::Room;
    EXPECT_EQ(eng::EnumName(Room::Keting), "Keting");
    EXPECT_EQ(static_cast<int>(Room::Canting), 16);
    // Counts the members, not the range of values, which runs up to 16.
    EXPECT_EQ(eng::EnumCount<Room>(), 5);
    struct Case {
        const char* text;
        bool ok;
        Room value;
    };
    const Case cases[] = {
        {"Keting", true, Room::Keting}, {"None", true, Room::None}, {"3", false, {}},
        {"Keting, Canting", false, {}}, {"keting", false, {}},     {"", false, {}},
    };
    for (const auto& c : cases) {
        Room r{};
        EXPECT_EQ(eng::TryParseEnum(c.text, r), c.ok) << c.text;
        // The value is compared only after a successful parse.
        if (c.ok) {
            EXPECT_EQ(r, c.value);
        }
    }
    // A value without a member prints as its number, though parsing does not accept a number back.
    EXPECT_EQ(eng::EnumName(static_cast<Room>(99)), "99");
}
