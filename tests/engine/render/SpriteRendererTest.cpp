/*
 * Checks what a sprite renderer keeps and reports: its colour, sprite, bounds, material and
 * property block. Several cases build the object from prefab JSON, so loading and instantiating
 * are covered together; the others set the renderer up in code. Bounds are worked out from pixel
 * size, pixels per unit, pivot and scale, and fallbacks are recognised by the messages the
 * fixture's log captures.
 */
#include "engine/data/SceneLoader.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteLoaders.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using eng::GameObject;
using eng::SpriteRenderer;

class SpriteRendererTest : public RenderTest {
protected:
    // Parses the JSON into a template named T and returns an instance of it, not the template, so
    // the object is called T(Clone). A template that cannot be built gives null.
    GameObject* Build(const char* json) {
        GameObject* t = eng::SceneLoader::BuildPrefab(eng::Json::parse(json), "test.json", "T");
        return t ? eng::Instantiate(t) : nullptr;
    }
};

TEST_F(SpriteRendererTest, ColourIsNeverClampedWhenStoredLoadedOrCopied) {
    eng::StrictLoading strict;
    GameObject* go = Build(R"({"components": [{"type": "SpriteRenderer", "color": [1.5, -0.2, 0.5, -0.3]}]})");
    ASSERT_NE(go, nullptr);
    auto* sr = go->GetComponent<SpriteRenderer>();
    // Values below 0 and above 1 must survive loading unchanged; any clamping would turn 1.5 into
    // 1 and -0.3 into 0.
    EXPECT_EQ(sr->color, eng::Color(1.5f, -0.2f, 0.5f, -0.3f));
    sr->color.a = -0.3f;
    GameObject* copy = eng::Instantiate(go);
    EXPECT_FLOAT_EQ(copy->GetComponent<SpriteRenderer>()->color.a, -0.3f);
}

TEST_F(SpriteRendererTest, InstantiateSharesASpriteMadeAtRunTime) {
    auto* sr = Box("made", 0, 0, 0, eng::Color::White());
    GameObject* copy = eng::Instantiate(sr->gameObject());
    // The very same sprite object is expected, not an equal one: a sprite made in code has no
    // image file from which a copy could load it again.
    EXPECT_EQ(copy->GetComponent<SpriteRenderer>()->sprite(), sr->sprite());
    EXPECT_EQ(log.Count("placeholder"), 0);
}

TEST_F(SpriteRendererTest, LoadsImagesWithOneHundredPixelsAUnitAndAtlasSprites) {
    GameObject* go = Build(R"({"transform": {"position": [1, 2, 0], "scale": [2, 2, 1]},
                               "components": [{"type": "SpriteRenderer", "sprite": "Props/red"}]})");
    auto* sr = go->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr->sprite(), nullptr);
    EXPECT_FALSE(sr->sprite()->isPlaceholder());
    // 100 x 50 pixels = 1 x 0.5 units, scaled by 2, centred on the pivot.
    const eng::Bounds b = sr->bounds();
    EXPECT_NEAR(b.center.x, 1, 1e-4);
    EXPECT_NEAR(b.center.y, 2, 1e-4);
    EXPECT_NEAR(b.size.x, 2, 1e-4);
    EXPECT_NEAR(b.size.y, 1, 1e-4);

    auto sun = eng::LoadSprite("Atlas/parts/sun");
    ASSERT_NE(sun, nullptr);
    ASSERT_FALSE(sun->isPlaceholder());
    // Rect given from the top-left of a 64 x 32 image; the right half is yellow.
    EXPECT_EQ(sun->rect(), (eng::Rect{32, 0, 32, 32}));
    EXPECT_EQ(sun->normalizedPivot(), eng::Vector2(0, 0));
    auto* tex = static_cast<eng::Texture2D*>(sun->texture());
    // Column 40 falls in the sun's part of the sheet, columns 32 to 63.
    EXPECT_EQ(tex->GetPixel(40, 10), eng::Color(1, 1, 0, 1));
    // The atlas also holds a malformed entry. It is logged by its path, and the sun still loads
    // beside it.
    EXPECT_TRUE(log.Contains(eng::LogType::Error, "/sprites/bad/rect"));
    EXPECT_EQ(eng::LoadSprite("Atlas/parts/sun"), sun);  // cached
}

TEST_F(SpriteRendererTest, MissingImageGivesAPlaceholderOfTheDataSize) {
    GameObject* go = Build(R"({"transform": {"position": [0, 0, 0], "scale": [2, 1, 1]},
        "components": [{"type": "SpriteRenderer", "sprite": "Rooms/Keting/sofa", "size": [3.2, 1.4]}]})");
    auto* sr = go->GetComponent<SpriteRenderer>();
    ASSERT_NE(sr->sprite(), nullptr);
    EXPECT_TRUE(sr->sprite()->isPlaceholder());
    // The requested name is kept even though its image was not found, and the warning carries it
    // too.
    EXPECT_EQ(sr->spriteName(), "Rooms/Keting/sofa");
    EXPECT_TRUE(log.Contains(eng::LogType::Warning, "Rooms/Keting/sofa"));
    // The size in the data stands in for the image's and is scaled like it: 3.2 * 2 = 6.4 wide and
    // 1.4 * 1 high.
    EXPECT_NEAR(sr->bounds().size.x, 6.4f, 1e-4);
    EXPECT_NEAR(sr->bounds().size.y, 1.4f, 1e-4);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"T(Clone)"}));
}

TEST_F(SpriteRendererTest, FlipMirrorsTheBoundsAboutThePivot) {
    auto tex = std::make_shared<eng::Texture2D>(100, 100);
    auto* go = GameObject::Create("Flip");
    auto* sr = go->AddComponent<SpriteRenderer>();
    // 100 pixels make 1 unit, and the pivot is the lower left corner, so the sprite spans 0 to 1
    // on both axes.
    sr->set_sprite(eng::Sprite::Create(tex, {0, 0, 100, 100}, {0, 0}));
    EXPECT_NEAR(sr->bounds().center.x, 0.5f, 1e-4);
    sr->flipX = true;
    // Mirrored about the pivot, the span 0 to 1 becomes -1 to 0, so the centre moves to -0.5 while
    // y stays as it was.
    EXPECT_NEAR(sr->bounds().center.x, -0.5f, 1e-4);
    EXPECT_NEAR(sr->bounds().center.y, 0.5f, 1e-4);
}

TEST_F(SpriteRendererTest, MaterialsByShaderNameAndUnknownShaders) {
    auto* sr = Box("m", 0, 0, 0, eng::Color::White());
    EXPECT_EQ(sr->materialName(), "Sprites/Default");
    sr->set_materialName(eng::Material::kWaterTintShader);
    EXPECT_EQ(sr->sharedMaterial()->effect(), eng::ShaderEffect::WaterTint);
    // An unknown shader is not fatal: the renderer falls back to the default sprite effect and
    // logs a warning with the name.
    sr->set_materialName("Custom/Glow");
    EXPECT_EQ(sr->sharedMaterial()->effect(), eng::ShaderEffect::SpriteDefault);
    EXPECT_TRUE(log.Contains(eng::LogType::Warning, "Custom/Glow"));

    eng::MaterialPropertyBlock block;
    block.SetFloat("_IfMask", 1);
    block.SetColor("_MaskColor", {0, 0, 1, 1});
    sr->SetPropertyBlock(block);
    // Reading into a second, empty block shows that the values come from the renderer and not from
    // the block they were set with.
    eng::MaterialPropertyBlock back;
    sr->GetPropertyBlock(back);
    EXPECT_FLOAT_EQ(back.GetFloat("_IfMask"), 1);
    EXPECT_EQ(back.GetColor("_MaskColor"), eng::Color(0, 0, 1, 1));
}

}  // namespace
}  // namespace rendertest
