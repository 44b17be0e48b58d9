/*
 * Checks the two colour parsers, one for bare hex digits and one for the HTML form, with tables of
 * texts and results. Check runs a parser on a colour preset to kUntouched and compares both the
 * returned flag and the colour. A case without a colour stands for a refused text.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/ColorText.h"

namespace {

// Differs from the colours in the tables, so a parser that writes before it refuses is caught.
constexpr eng::Color kUntouched{0.25f, 0.25f, 0.25f, 0.25f};

void ExpectColour(const eng::Color& got, const eng::Color& want, const char* text) {
    EXPECT_NEAR(got.r, want.r, 1e-6) << text;
    EXPECT_NEAR(got.g, want.g, 1e-6) << text;
    EXPECT_NEAR(got.b, want.b, 1e-6) << text;
    EXPECT_NEAR(got.a, want.a, 1e-6) << text;
}

// Each parser either gives the colour or refuses and leaves the output as it was.
void Check(bool (*parse)(std::string_view, eng::Color&), const char* text, std::optional<eng::Color> want) {
    eng::Color out = kUntouched;
    EXPECT_EQ(parse(text, out), want.has_value()) << text;
    ExpectColour(out, want.value_or(kUntouched), text);
}

// Short forms double each digit, so 8 becomes 88, which is 136 of 255. Four digits are a short
// form with alpha, so "ff00" is yellow with zero alpha. Other lengths are refused, and so is a
// leading hash.
TEST(ColorText, HexFormsShortAndLongWithOptionalAlpha) {
    struct Case {
        const char* hex;
        std::optional<eng::Color> colour;
    };
    for (const Case& c : {Case{"f00", eng::Color(1, 0, 0, 1)}, Case{"0f08", eng::Color(0, 1, 0, 136 / 255.f)},
                          Case{"0000FF", eng::Color(0, 0, 1, 1)}, Case{"ffffff80", eng::Color(1, 1, 1, 128 / 255.f)},
                          Case{"", std::nullopt}, Case{"ff00", eng::Color(1, 1, 0, 0)}, Case{"ff000", std::nullopt},
                          Case{"ff00000", std::nullopt}, Case{"gg0000", std::nullopt}, Case{"#ff0000", std::nullopt}})
        Check(eng::ParseHexColor, c.hex, c.colour);
}

// Bare hex is refused here, and a name must match in full and stand without a hash.
TEST(ColorText, HtmlColourIsHashAndHexOrAName) {
    struct Case {
        const char* text;
        std::optional<eng::Color> colour;
    };
    for (const Case& c : {Case{"#ff0000", eng::Color(1, 0, 0, 1)}, Case{"#0f0", eng::Color(0, 1, 0, 1)},
                          Case{"red", eng::Color(1, 0, 0, 1)}, Case{"gray", eng::Color(0.5f, 0.5f, 0.5f, 1)},
                          Case{"brown", eng::Color(0.65f, 0.16f, 0.16f, 1)}, Case{"ff0000", std::nullopt},
                          Case{"#", std::nullopt}, Case{"#blue", std::nullopt}, Case{"blu", std::nullopt},
                          Case{"", std::nullopt}})
        Check(eng::ParseHtmlColor, c.text, c.colour);
}

}  // namespace
