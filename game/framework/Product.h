#pragma once
#include <string_view>

// The product's name as the stores and the publisher's web pages know it.
inline constexpr std::string_view kProductName = "Playhouse";
