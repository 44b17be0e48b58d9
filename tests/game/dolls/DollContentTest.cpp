#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Resources.h"
#include "game/GameComponents.h"
#include "game/dolls/ClothesSavePos.h"
#include "game/framework/SoundType.h"
#include "tests/game/dolls/DollRoomTest.h"

namespace {

// Every shipped doll: one per voice clip, with its parts found, a face armature with the five
// faces, and a default outfit the table knows.
TEST_F(DollRoomTest, EveryShippedDollIsCompleteAndHasAVoice) {
    RegisterGameComponents();
    const std::filesystem::path dir = h.world().assetsDir() / "Resources/Characters";
    int count = 0;
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        const std::string name = f.path().stem().string();
        if (f.path().extension() != ".json" || name == "DollFace") continue;
        SCOPED_TRACE(name);
        const eng::GameObject* tpl = eng::Resources::Load<eng::GameObject>("Characters/" + name);
        ASSERT_TRUE(tpl);
        eng::GameObject* go = eng::Instantiate(tpl, room->transform());
        h.Step(2);
        Character* doll = go->GetComponent<Character>();
        ASSERT_TRUE(doll);
        SoundType voice;
        EXPECT_TRUE(eng::TryParseEnum(name, voice));
        EXPECT_TRUE(doll->lArm_Hand && doll->rArm_Hand && doll->LLeg_Tf && doll->RLeg_Tf && doll->banshiChair);
        ASSERT_TRUE(doll->face_UAC);
        for (const char* face : {"moren", "xiao", "chi", "shuijiao", "huazhuang"})
            EXPECT_TRUE(doll->face_UAC->HasAnimation(face)) << face;
        EXPECT_TRUE(ClothesSavePos::Instance()->DataInfo().AllClothesData.contains(doll->setClothes->clothesName))
            << doll->setClothes->clothesName;
        EXPECT_EQ(doll->setClothes->forHitPoint.get(), go->transform()->Find("Body/HitBodyPoint"));
        ++count;
    }
    EXPECT_EQ(count, 20);
}

}  // namespace
