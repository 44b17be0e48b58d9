#pragma once
#include <cctype>
#include <string>
#include <string_view>

namespace eng::testing {

// A GoogleTest name from a case's description ("layer before order" gives "LayerBeforeOrder"):
// letters and digits only, each word capitalised, so a test listing reads as the cases do.
inline std::string TestName(std::string_view description) {
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(u)) : c;
        wordStart = false;
    }
    return name;
}

}  // namespace eng::testing
