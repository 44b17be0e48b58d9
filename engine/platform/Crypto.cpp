/*
 * Hashes bytes with OpenSSL's one-shot digest call and spells the result in hex; a failed digest
 * is logged and gives an empty string.
 */
#include "engine/platform/Crypto.h"

#include <openssl/evp.h>

#include "engine/core/Debug.h"

namespace eng {

std::string Crypto::Sha1Hex(std::string_view data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha1(), nullptr) != 1) {
        Debug::LogError("Crypto: SHA-1 digest failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(length * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3F becomes "3f".
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0xF];
    }
    return hex;
}

}  // namespace eng
