#pragma once
#include <string>
#include <string_view>

namespace eng {

class Crypto {
public:
    // SHA-1 of the bytes as 40 lower-case hex digits (cache keys, not security).
    static std::string Sha1Hex(std::string_view data);
};

}  // namespace eng
