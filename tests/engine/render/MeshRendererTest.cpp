/*
 * Checks how one frame's draws are grouped into batches, and that a mesh renderer enters the draw
 * order once it has triangles. The batching cases fix the sequence with sortingOrder, step the
 * world to render, then read the batch count of that last frame; adding a sprite and stepping
 * again shows where a batch breaks.
 */
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

class BatchingTest : public RenderTest {};

TEST_F(BatchingTest, ConsecutiveDrawsOfOneTextureShareABatch) {
    auto shared = std::make_shared<eng::Texture2D>(4, 4);
    auto other = std::make_shared<eng::Texture2D>(4, 4);
    for (int i = 0; i < 3; ++i) {
        auto* sr = eng::GameObject::Create("s" + std::to_string(i))->AddComponent<eng::SpriteRenderer>();
        sr->set_sprite(eng::Sprite::Create(shared));
        sr->sortingOrder = i;
    }
    world.Step();
    EXPECT_EQ(module->lastBatchCount(), 1);
    auto* middle = eng::GameObject::Create("m")->AddComponent<eng::SpriteRenderer>();
    middle->set_sprite(eng::Sprite::Create(other));
    // Shares order 1 with s1 and is expected after it, so the run splits into s0 and s1, then m,
    // then s2: three batches.
    middle->sortingOrder = 1;
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"s0", "s1", "m", "s2"}));
    EXPECT_EQ(module->lastBatchCount(), 3);
}

TEST_F(BatchingTest, LabelledBoxesInARowShareOneBatchWithTheirLabels) {
    // Boxes take the white texel of the glyphs' page, so box, outline and label never flush.
    for (int i = 0; i < 3; ++i) {
        auto* sr = eng::GameObject::Create("p" + std::to_string(i))->AddComponent<eng::SpriteRenderer>();
        sr->set_sprite(eng::Sprite::Placeholder("Rooms/box" + std::to_string(i)));
        sr->sortingOrder = i;
    }
    world.Step();
    EXPECT_EQ(module->lastBatchCount(), 1);
    auto* textured = eng::GameObject::Create("t")->AddComponent<eng::SpriteRenderer>();
    textured->set_sprite(eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4)));
    // Lands between the boxes, so its own texture splits their single batch into boxes, t, boxes.
    textured->sortingOrder = 1;
    world.Step();
    EXPECT_EQ(module->lastBatchCount(), 3);
}

TEST_F(BatchingTest, MeshRendererDrawsItsOwnersTriangles) {
    auto* go = eng::GameObject::Create("Mesh");
    go->transform()->set_position({1, 0, 0});
    auto* mesh = go->AddComponent<eng::MeshRenderer>();
    world.Step();
    EXPECT_TRUE(DrawnNames().empty()) << "no triangles yet";
    mesh->SetQuad({-1, -0.5f, 2, 1});
    // The quad spans x from -1 to 1 around its owner, which stands at x = 1, so the world centre
    // is 0 + 1.
    EXPECT_NEAR(mesh->bounds().center.x, 1, 1e-4);
    EXPECT_NEAR(mesh->bounds().size.x, 2, 1e-4);
    world.Step();
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Mesh"}));
}

}  // namespace
}  // namespace rendertest
