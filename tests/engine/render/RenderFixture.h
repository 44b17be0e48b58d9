#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace rendertest {

inline eng::WorldSettings FixtureWorld() {
    eng::WorldSettings s;
    s.assetsDir = std::string(PLAYHOUSE_FIXTURES_DIR) + "/render";
    return s;
}

// Red, green and blue of a read-back pixel, to within rounding.
inline void ExpectColor(const eng::Color& got, const eng::Color& want, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, 0.02) << where;
    EXPECT_NEAR(got.g, want.g, 0.02) << where;
    EXPECT_NEAR(got.b, want.b, 0.02) << where;
}

// A world with a render module (null backend unless asked) and a main camera at z -10 that
// sees 10 units high on a 400x200 screen: 20 pixels a unit.
class RenderTest : public ::testing::Test {
protected:
    explicit RenderTest(eng::RenderBackendKind backend = eng::RenderBackendKind::Null, bool drawOnDemand = false)
        : world(FixtureWorld()) {
        eng::RegisterRenderComponents(eng::ComponentRegistry::Instance());
        eng::RenderSettings settings;
        settings.backend = backend;
        settings.drawOnDemand = drawOnDemand;
        settings.width = 400;
        settings.height = 200;
        module = world.AddModule(std::make_unique<eng::RenderModule>(settings));
        cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->set_position({0, 0, -10});
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->backgroundColor = eng::Color::Black();
    }

    // A renderer drawing a solid colour box (a texture of one colour) of w x h units at (x, y, z).
    eng::SpriteRenderer* Box(const std::string& name, float x, float y, float z, eng::Color c, float w = 1,
                             float h = 1, eng::Transform* parent = nullptr) {
        auto* go = eng::GameObject::Create(name, parent);
        go->transform()->set_position({x, y, z});
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        auto tex = std::make_shared<eng::Texture2D>(static_cast<int>(w * 10), static_cast<int>(h * 10));
        for (int py = 0; py < tex->height(); ++py)
            for (int px = 0; px < tex->width(); ++px) tex->SetPixel(px, py, c);
        tex->Apply();
        sr->set_sprite(eng::Sprite::Create(tex, {0, 0, w * 10, h * 10}, {0.5f, 0.5f}, 10));
        return sr;
    }

    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> out;
        for (const eng::Drawable* d : module->lastDrawOrder()) out.push_back(d->drawObject()->name());
        return out;
    }

    eng::LogCapture log;
    eng::World world;
    eng::RenderModule* module = nullptr;
    eng::GameObject* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
};

}  // namespace rendertest
