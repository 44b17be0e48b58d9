/*
 * Compares Crypto::Sha1Hex with fixed digests in lowercase hex.
 */
#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"

namespace eng {
namespace {

TEST(Crypto, Sha1HexMatchesKnownVectors) {
    struct Case {
        std::string input, digest;
    };
    // The 56-byte input leaves no room for the padding in its 64-byte block, so a second one is
    // needed. The input with a zero byte gets an explicit length, as a plain literal would end
    // there.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
        {std::string("\0\xff", 2), "aa3e5dcdd77b153f2e59bd0d8794fde33cb4e486"},
    };
    for (const Case& c : cases) EXPECT_EQ(Crypto::Sha1Hex(c.input), c.digest) << "input size " << c.input.size();
}

}  // namespace
}  // namespace eng
