/*
 * Saves a rendered picture through the scene's PicSaveRead, reads files back as sprites, and
 * checks which names and contents are refused. Put and Bytes reach the data folder directly, so
 * what the store writes or leaves alone is checked apart from the store's own reading. Read wraps
 * the callback of ReadPic into a plain return value. A picture can be saved only while the store
 * has a renderTexture.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "game/GameComponents.h"
#include "game/kit/PicSaveRead.h"

// The picture store of the shipped main scene, over the harness's own data folder.
class PicSaveReadTest : public ::testing::Test {
protected:
    // Real pixels are asked for because a test here renders the camera into a texture and saves
    // it. The function is static as it runs while the fixture's members are still being
    // initialised.
    static eng::testing::HarnessOptions Drawn() {
        eng::testing::HarnessOptions o;
        o.offscreenPixels = true;
        return o;
    }
    eng::testing::Harness h{Drawn()};
    PicSaveRead* store = nullptr;

    void SetUp() override {
        RegisterGameComponents();
        h.LoadScene("Main");
        h.Step();
        eng::GameObject* placed = h.Find("PicSaveRead");
        ASSERT_NE(placed, nullptr);
        store = placed->GetComponent<PicSaveRead>();
        // The placed component must be the very object Instance() gives, so what holds for store
        // holds for callers that go through Instance().
        ASSERT_EQ(store, PicSaveRead::Instance());
    }

    std::filesystem::path File(const std::string& name) const { return h.dataDir() / name; }
    // Binary mode keeps line endings and PNG bytes as they are. The temporary stream closes at the
    // end of the statement, so the file is complete before anything reads it.
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string.
    std::string Bytes(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The callback's sprite; the test fails when the callback never came.
    std::shared_ptr<eng::Sprite> Read(const std::string& name) {
        bool called = false;
        std::shared_ptr<eng::Sprite> got;
        // The lambda writes to locals by reference, so this helper relies on ReadPic calling back
        // before it returns. The flag tells a callback with no sprite from no callback at all.
        store->ReadPic(name, [&](std::shared_ptr<eng::Sprite> s) {
            called = true;
            got = std::move(s);
        });
        EXPECT_TRUE(called) << name;
        return got;
    }
};

TEST_F(PicSaveReadTest, OnlyPlainFileNamesAreTaken) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Dots alone do not refuse a name: "..png" is an ordinary file name while ".." is the parent
    // folder. Either kind of slash, a drive colon, a space and a line break each refuse it.
    for (const Case& c : {Case{"drawing-1.png", true}, Case{"..png", true}, Case{"", false}, Case{".", false},
                          Case{"..", false}, Case{"../drawing.png", false}, Case{"sub/drawing.png", false},
                          Case{"sub\\drawing.png", false}, Case{"/etc/passwd", false}, Case{"C:drawing.png", false},
                          Case{"a b.png", false}, Case{"new\nline.png", false}})
        EXPECT_EQ(PicSaveRead::IsPlainFileName(c.name), c.plain) << c.name;
}

// What the board draws is saved as a PNG of the target's size, and comes back as a sprite of it.
TEST_F(PicSaveReadTest, SavedPictureReadsBackUnchanged) {
    // Width and height differ so that a swap of the two would show in the sprite's size.
    store->renderTexture = std::make_shared<eng::RenderTexture>(16, 12);
    eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    cam->targetTexture = store->renderTexture;
    ASSERT_TRUE(cam->Render());
    // Takes the camera off the texture again once the picture is drawn.
    cam->targetTexture = nullptr;

    ASSERT_TRUE(store->SavePic("drawing.png"));
    const std::string saved = Bytes("drawing.png");
    // A PNG file opens with one non-text byte, followed by these three letters.
    ASSERT_EQ(saved.substr(1, 3), "PNG");
    std::shared_ptr<eng::Sprite> sprite = Read("drawing.png");
    ASSERT_TRUE(sprite && sprite->texture());
    EXPECT_EQ(sprite->texture()->width(), 16);
    EXPECT_EQ(sprite->texture()->height(), 12);
    Read("drawing.png");
    EXPECT_EQ(Bytes("drawing.png"), saved) << "reading never rewrites the picture";

    EXPECT_FALSE(store->SavePic("../drawing.png"));
    // The parent folder is where the refused name would have led.
    EXPECT_FALSE(std::filesystem::exists(h.dataDir().parent_path() / "drawing.png"));
    store->renderTexture = nullptr;
    EXPECT_FALSE(store->SavePic("other.png")) << "nothing to save";
}

// Every read calls back: with no sprite for a refused name, a missing file or one that holds no
// picture, which stays as it was.
TEST_F(PicSaveReadTest, UnreadablePicturesCallBackEmpty) {
    Put("junk.png", "not a picture");
    eng::Texture2D small(4, 3);
    // Real PNG bytes, so that a null for the names below cannot be blamed on the content.
    const std::vector<uint8_t> png = small.EncodeToPNG();
    Put("real.png", std::string(png.begin(), png.end()));
    for (const char* name : {"missing.png", "junk.png", "../real.png", "sub/real.png"})
        EXPECT_EQ(Read(name), nullptr) << name;
    EXPECT_EQ(Bytes("junk.png"), "not a picture");
    // Both failures give a null sprite; only the log tells a bad file from a bad name.
    EXPECT_TRUE(h.log().Contains("\"junk.png\" in the data folder holds no readable picture"));
    EXPECT_TRUE(h.log().Contains("\"../real.png\" is not a plain picture file name"));
    // The same file reads well under its plain name.
    EXPECT_NE(Read("real.png"), nullptr);
}
