/*
 * Checks that textures survive PNG encoding exactly and JPEG encoding roughly, that broken or
 * oversized images are refused with a logged error, and that pixel access outside the texture is
 * ignored or clamped. Checker supplies a small known pattern, and Announcing patches the size
 * fields of encoded bytes, so a tiny file can claim huge dimensions without a huge image being
 * built.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/ImageSize.h"
#include "engine/render/Texture2D.h"

namespace rendertest {
namespace {

using eng::Color;
using eng::Texture2D;

// Width and height differ and the rows are not alike, so swapped sides or flipped rows show up in
// a comparison.
void Checker(Texture2D& t) {
    t.Reinitialize(3, 2);
    t.SetPixel(0, 0, {1, 0, 0, 1});
    t.SetPixel(1, 0, {0, 1, 0, 0.5f});
    t.SetPixel(2, 1, {0, 0, 1, 0});
    t.Apply();
}

TEST(Texture2DTest, PngRoundTripKeepsEveryTexelAndRowOrder) {
    Texture2D t(1, 1);
    Checker(t);
    const std::vector<uint8_t> png = t.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    auto back = Texture2D::FromBytes(png.data(), png.size());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->height(), 2);
    // Comparing raw bytes also covers the blue texel with alpha 0, whose colour would be lost if
    // encoding multiplied by alpha.
    EXPECT_EQ(back->rawData(), t.rawData());
    // Half is not a whole number of 255ths, so the stored byte can be off by up to one step.
    EXPECT_NEAR(back->GetPixel(1, 0).a, 0.5f, 1.0f / 255);
}

TEST(Texture2DTest, JpgEncodesAndDecodesApproximately) {
    Texture2D t(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) t.SetPixel(x, y, y < 8 ? Color(1, 0, 0, 1) : Color(0, 0, 1, 1));
    const auto jpg = t.EncodeToJPG(95);
    ASSERT_GT(jpg.size(), 2u);
    EXPECT_EQ(jpg[0], 0xFF);
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(jpg));
    // Both samples lie well away from the colour edge at y = 8, where lossy compression smears
    // most.
    EXPECT_NEAR(back.GetPixel(3, 2).r, 1, 0.1);
    EXPECT_NEAR(back.GetPixel(3, 13).b, 1, 0.1);
}

TEST(Texture2DTest, BadBytesAreRefusedWithALogLineAndLeaveTheTexture) {
    eng::LogCapture log;
    Texture2D t(1, 1);
    Checker(t);
    const std::vector<uint8_t> junk{1, 2, 3, 4, 5};
    EXPECT_FALSE(t.LoadImage(junk));
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(t.width(), 3);
    EXPECT_EQ(t.GetPixel(0, 0), Color(1, 0, 0, 1));
}

// Rewrites the size a PNG's header or a JPEG's frame header announces.
std::vector<uint8_t> Announcing(std::vector<uint8_t> image, uint32_t width, uint32_t height) {
    // Writes v big-endian, last byte first: 20000 in four bytes becomes 00 00 4E 20. Bits that do
    // not fit are dropped.
    auto put = [&](size_t at, uint32_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i, v >>= 8) image[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v);
    };
    if (image[1] == 'P') {
        // A PNG has an 8-byte signature, then the header chunk's length and type, 4 bytes each, so
        // width is at 16 and height at 20. The chunk's checksum is left stale, so reading the size
        // must not depend on it.
        put(16, width, 4);
        put(20, height, 4);
        return image;
    }
    // Looks for a baseline or progressive frame marker. Marker, length and precision take 5 bytes
    // before the height, and the loop bound keeps the last written byte, i + 8, inside the image.
    for (size_t i = 2; i + 9 < image.size(); ++i)
        if (image[i] == 0xff && (image[i + 1] == 0xc0 || image[i + 1] == 0xc2)) {
            put(i + 5, height, 2);
            put(i + 7, width, 2);
            break;
        }
    return image;
}

TEST(Texture2DTest, ImagesPastTheSizeCapAreRefusedBeforeDecoding) {
    Texture2D small(1, 1);
    Checker(small);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int width, height;
        bool loads;
    };
    const Case cases[] = {
        {"png", small.EncodeToPNG(), 3, 2, true},
        {"jpg", small.EncodeToJPG(), 3, 2, true},
        {"huge png", Announcing(small.EncodeToPNG(), 20000, 20000), 20000, 20000, false},
        {"wide png", Announcing(small.EncodeToPNG(), eng::kMaxImageSide + 1, 1), eng::kMaxImageSide + 1, 1, false},
        {"png past int", Announcing(small.EncodeToPNG(), 0xffffffffu, 2), 0x7fffffff, 2, false},
        {"tall jpg", Announcing(small.EncodeToJPG(), 3, 60000), 3, 60000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = eng::ReadImageSize(c.bytes.data(), c.bytes.size());
        // The size must be readable even for images that are then refused. A width of 0xffffffff
        // is expected to come back as the largest int, not as a negative number.
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->width, c.width);
        EXPECT_EQ(size->height, c.height);
        eng::LogCapture log;
        Texture2D t(1, 1);
        EXPECT_EQ(t.LoadImage(c.bytes), c.loads);
        EXPECT_EQ(log.Contains(eng::LogType::Error, "px; images over 8192 px on a side are not loaded"), !c.loads);
    }
    const std::vector<uint8_t> junk{0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(eng::ReadImageSize(junk.data(), junk.size()).has_value());
}

TEST(Texture2DTest, PixelsOutsideAreIgnoredOnWriteAndClampedOnRead) {
    Texture2D t(1, 1);
    Checker(t);
    // Neither write may land on a neighbour: with flat indexing, x = 3 in row 0 would hit the
    // first texel of row 1.
    t.SetPixel(-1, 0, Color::White());
    t.SetPixel(3, 0, Color::White());
    EXPECT_EQ(t.GetPixel(-5, 0), Color(1, 0, 0, 1));
    // Colours are clamped only as they become bytes.
    t.SetPixel(0, 1, {2, -1, 0.5f, 1});
    EXPECT_EQ(t.GetPixel(0, 1).r, 1);
    EXPECT_EQ(t.GetPixel(0, 1).g, 0);
}

}  // namespace
}  // namespace rendertest
