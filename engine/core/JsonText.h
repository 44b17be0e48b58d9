#pragma once
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// Deep enough for every file the game ships (a scene's object tree is the deepest, at two levels
// of JSON per level of objects).
constexpr int kMaxJsonDepth = 128;

// Parses text that came from outside (a file, a download). Any fault, a number out of range or
// values nested deeper than maxDepth give nullopt and the reason in error: dumping, copying or
// comparing a value walks it recursively, so a deep one would overflow the stack.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error, int maxDepth = kMaxJsonDepth);

// A number narrowed only when the type holds it (casting one it cannot hold is undefined):
// nullopt for anything else.
std::optional<float> JsonFloat(const nlohmann::json& v);
// A whole number from min to max.
std::optional<int> JsonInt(const nlohmann::json& v, int min = std::numeric_limits<int>::min(),
                           int max = std::numeric_limits<int>::max());

}  // namespace eng
