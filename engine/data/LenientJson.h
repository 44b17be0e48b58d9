#pragma once
#include <optional>
#include <string_view>

#include "engine/core/FieldContext.h"

namespace eng {

// Parses JSON text. A token that spoils only its own value would make a strict parser reject the
// whole text: a number beyond the range of a double (1e400), or a string that is not valid text (a
// lone surrogate "\ud800", bad UTF-8, a raw control character). Here such a value becomes null and
// is reported at its JSON path, so a reader falls back for that value alone. nullopt when the text is
// not JSON even so (cut off, a stray character).
std::optional<Json> ParseLenient(std::string_view text, FieldReadContext& ctx);

}  // namespace eng
