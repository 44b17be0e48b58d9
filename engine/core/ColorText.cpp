/*
 * Turns colour text into a Color: ParseHtmlColor sends what follows "#" to the hex parser and any
 * other text to the name table. So "ff0000" without "#" is looked up as a name and fails.
 */
#include "engine/core/ColorText.h"

#include <utility>

namespace eng {

namespace {

// -1 marks a character that is no hex digit, which makes the whole parse fail.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ParseHexColor(std::string_view hex, Color& out) {
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // Short forms use one digit per channel: "f80" gives 255, 8 * 17 = 136 and 0 before the
    // division by 255.
    const size_t width = n <= 4 ? 1 : 2;
    // Collected here so a bad digit late in the text leaves out untouched; alpha stays 1 when only
    // three channels are given.
    float channel[4] = {0, 0, 0, 1};
    for (size_t c = 0; c < n / width; ++c) {
        int value = 0;
        for (size_t d = 0; d < width; ++d) {
            const int digit = HexDigit(hex[c * width + d]);
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        // One digit stands for itself twice: "f" is "ff".
        channel[c] = static_cast<float>(width == 1 ? value * 17 : value) / 255.0f;
    }
    out = Color(channel[0], channel[1], channel[2], channel[3]);
    return true;
}

bool ParseNamedColor(std::string_view name, Color& out) {
    static const std::pair<std::string_view, Color> kNamed[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}},  {"blue", {0, 0, 1, 1}},    {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},     {"yellow", {1, 0.92f, 0.016f, 1}}, {"orange", {1, 0.65f, 0, 1}},
        {"cyan", {0, 1, 1, 1}},      {"magenta", {1, 0, 1, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.65f, 0.16f, 0.16f, 1}}};
    // The match is exact, so "Red" isn't found.
    for (const auto& [named, c] : kNamed)
        if (name == named) {
            out = c;
            return true;
        }
    return false;
}

bool ParseHtmlColor(std::string_view text, Color& out) {
    if (text.starts_with('#')) return ParseHexColor(text.substr(1), out);
    return ParseNamedColor(text, out);
}

}  // namespace eng
