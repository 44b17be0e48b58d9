#pragma once
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

// Colours written as text, in data files and rich-text tags. Each writes `out` only on success.

// The channels of a hex colour without "#": RGB, RGBA, RRGGBB or RRGGBBAA; alpha 1 when left out.
bool ParseHexColor(std::string_view hex, Color& out);
// The engine's named colours, lower case: red, green, blue, white, black, yellow, orange, cyan,
// magenta, grey (or gray), purple and brown.
bool ParseNamedColor(std::string_view name, Color& out);
// "#" followed by hex digits, or a colour name.
bool ParseHtmlColor(std::string_view text, Color& out);

}  // namespace eng
