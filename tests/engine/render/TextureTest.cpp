#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/render/Texture2D.h"

namespace rendertest {
namespace {

using eng::Color;
using eng::Texture2D;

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
    EXPECT_EQ(back->rawData(), t.rawData());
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

TEST(Texture2DTest, PixelsOutsideAreIgnoredOnWriteAndClampedOnRead) {
    Texture2D t(1, 1);
    Checker(t);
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
