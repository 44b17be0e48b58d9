// 2,000 sprites (mixed sorting orders, 50 sorting groups, 10 masks) drawn at 1920x1080 through
// SDL's OpenGL renderer on the offscreen video driver: our frame next to a bare SDL loop that
// draws the same quads, in the same order, with the same textures and clips, on the same renderer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderModule.h"
#include "engine/render/internal/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Counts heap allocations so the benchmark can report them per frame.
void* operator new(std::size_t n) {
    ++gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kSprites = 2000, kGroups = 50, kMasks = 10, kTextures = 8;

struct Scene {
    std::unique_ptr<eng::World> world;
    eng::RenderModule* module = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::vector<std::shared_ptr<eng::Texture2D>> textures;
};

std::shared_ptr<eng::Texture2D> MakeTexture(int i) {
    auto t = std::make_shared<eng::Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float d = static_cast<float>((x - 32) * (x - 32) + (y - 32) * (y - 32)) / 1024.0f;
            t->SetPixel(x, y, {0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.5f, d < 1 ? 1 - d * 0.5f : 0});
        }
    t->Apply();
    return t;
}

Scene& Build() {
    static Scene scene;
    if (scene.world) return scene;
    scene.world = std::make_unique<eng::World>();
    eng::RegisterRenderComponents(eng::ComponentRegistry::Instance());
    eng::RenderSettings settings;
    settings.backend = eng::RenderBackendKind::Sdl;
    settings.headless = true;
    scene.module = scene.world->AddModule(std::make_unique<eng::RenderModule>(settings));
    if (auto* sdl = dynamic_cast<eng::SdlBackend*>(&scene.module->backend())) scene.sdl = sdl->sdlRenderer();
    eng::Random::InitState(7);
    for (int i = 0; i < kTextures; ++i) scene.textures.push_back(MakeTexture(i));

    auto* cam = eng::GameObject::Create("Camera");
    cam->transform()->set_position({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 5.4f;

    std::vector<eng::Transform*> groups, masks;
    for (int g = 0; g < kGroups; ++g) {
        auto* go = eng::GameObject::Create("Group");
        go->transform()->set_position({eng::Random::Range(-8.0f, 8.0f), eng::Random::Range(-4.5f, 4.5f), 0});
        go->AddComponent<eng::SortingGroup>()->sortingOrder = eng::Random::Range(0, 10);
        groups.push_back(go->transform());
    }
    for (int m = 0; m < kMasks; ++m) {
        auto* go = eng::GameObject::Create("Mask");
        go->transform()->set_position({eng::Random::Range(-8.0f, 8.0f), eng::Random::Range(-4.5f, 4.5f), 0});
        go->AddComponent<eng::SpriteMask>()->size = {2, 2};
        masks.push_back(go->transform());
    }
    for (int i = 0; i < kSprites; ++i) {
        // Half in groups, 100 under masks, the rest loose.
        eng::Transform* parent = i < 1000 ? groups[static_cast<size_t>(i % kGroups)]
                                 : i < 1100 ? masks[static_cast<size_t>(i % kMasks)]
                                            : nullptr;
        auto* go = eng::GameObject::Create("Sprite", parent);
        const eng::Vector3 spread = parent ? eng::Vector3(eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f), 0)
                                           : eng::Vector3(eng::Random::Range(-9.0f, 9.0f), eng::Random::Range(-5.0f, 5.0f), 0);
        go->transform()->set_localPosition(spread);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        sr->set_sprite(eng::Sprite::Create(scene.textures[static_cast<size_t>(eng::Random::Range(0, kTextures))]));
        sr->sortingOrder = eng::Random::Range(-5, 15);
        sr->color = {1, 1, 1, 0.8f};
        if (parent && i >= 1000) sr->maskInteraction = eng::SpriteMaskInteraction::VisibleInsideMask;
    }
    return scene;
}

void Sync(SDL_Renderer* r) {
    // Reading one pixel waits for the GL pipeline, so the time counts the drawing itself.
    uint32_t px;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ABGR8888, &px, 4);
}

void BM_EngineFrame(benchmark::State& state) {
    Scene& s = Build();
    if (!s.sdl) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    for (int i = 0; i < 3; ++i) s.world->Step();  // caches, uploads and buffers warm up
    long allocations = 0;
    for (auto _ : state) {
        const long before = gAllocations.load();
        s.world->Step();
        allocations += gAllocations.load() - before;
        Sync(s.sdl);
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["batches"] = s.module->lastBatchCount();
    state.SetLabel(s.module->backendName());
}

// The same quads: recorded once from the engine's own draw, replayed by hand.
void BM_BareSdlLoop(benchmark::State& state) {
    Scene& s = Build();
    if (!s.sdl) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    s.world->Step();
    struct Quad {
        SDL_Texture* texture;
        SDL_Rect clip;
        SDL_Vertex v[4];
    };
    std::vector<Quad> quads;
    std::vector<SDL_Texture*> own;
    for (const auto& t : s.textures) {
        SDL_Texture* tex = SDL_CreateTexture(s.sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
        SDL_UpdateTexture(tex, nullptr, t->rawData().data(), 64 * 4);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);  // as the engine samples sprites
        own.push_back(tex);
    }
    eng::Camera* cam = eng::Camera::main() ? eng::Camera::main() : eng::Camera::allCameras().front();
    for (const eng::Drawable* d : s.module->lastDrawOrder()) {
        const auto* sr = static_cast<const eng::SpriteRenderer*>(d);
        size_t ti = 0;
        while (s.textures[ti].get() != sr->sprite()->texture()) ++ti;
        const eng::Bounds b = sr->bounds();
        const eng::Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
        Quad q{own[ti], {0, 0, 1920, 1080}, {}};
        if (sr->maskInteraction != eng::SpriteMaskInteraction::None) {
            const eng::Vector3 m = sr->transform()->parent()->position();
            const eng::Vector3 a = cam->WorldToScreenPoint(m - eng::Vector3(1, 1, 0)), c = cam->WorldToScreenPoint(m + eng::Vector3(1, 1, 0));
            q.clip = {static_cast<int>(a.x), 1080 - static_cast<int>(c.y), static_cast<int>(c.x - a.x), static_cast<int>(c.y - a.y)};
        }
        const float x0 = lo.x, x1 = hi.x, y0 = 1080 - hi.y, y1 = 1080 - lo.y;
        const SDL_Color col{255, 255, 255, 204};
        q.v[0] = {{x0, y1}, col, {0, 1}};
        q.v[1] = {{x0, y0}, col, {0, 0}};
        q.v[2] = {{x1, y0}, col, {1, 0}};
        q.v[3] = {{x1, y1}, col, {1, 1}};
        quads.push_back(q);
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_RenderSetClipRect(s.sdl, nullptr);
        SDL_SetRenderDrawColor(s.sdl, 48, 76, 120, 255);
        SDL_RenderClear(s.sdl);
        const SDL_Rect* clip = nullptr;
        for (const Quad& q : quads) {
            if (!clip || !SDL_RectEquals(clip, &q.clip)) SDL_RenderSetClipRect(s.sdl, &q.clip);
            clip = &q.clip;
            SDL_RenderGeometry(s.sdl, q.texture, q.v, 4, indices, 6);
        }
        SDL_RenderPresent(s.sdl);
        Sync(s.sdl);
    }
    for (SDL_Texture* t : own) SDL_DestroyTexture(t);
    state.counters["quads"] = static_cast<double>(quads.size());
}

BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
