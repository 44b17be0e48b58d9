// 2,000 sprites (mixed sorting orders, 50 sorting groups, 10 masks) drawn at 1920x1080 through
// SDL's OpenGL renderer on the offscreen video driver: our frame next to a bare SDL loop that
// draws the same quads, in the same order, with the same textures and clips, on the same renderer.
// Then 2,000 sprites of the game's own kinds (pictures of the shipped picture tables, and the same
// names as labelled boxes) against a bare loop drawing the same picture quads, interleaved.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/InkAtlas.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderModule.h"
#include "engine/render/internal/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

// Atomic because operator new below runs on whichever thread allocates. It is initialised as a
// constant, so allocations made before main find it ready.
std::atomic<long> gAllocations{0};

}  // namespace

// Counts heap allocations so the benchmark can report them per frame.
void* operator new(std::size_t n) {
    ++gAllocations;
    // malloc(0) may return null, which would read here as out of memory, so a request for 0 bytes
    // asks for 1.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kSprites = 2000, kGroups = 50, kMasks = 10, kTextures = 8;

// What the first two benchmarks share. The world owns what `module` and `sdl` point at; `sdl`
// stays null if the backend is not the SDL one, and the benchmarks then skip.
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
            // Squared distance from the centre over 32 squared, so d is 1 on a circle of radius
            // 32. At (48, 32) it is 256 / 1024 = 0.25 and alpha is 0.875; from d = 1 outwards the
            // pixel is clear.
            const float d = static_cast<float>((x - 32) * (x - 32) + (y - 32) * (y - 32)) / 1024.0f;
            t->SetPixel(x, y, {0.3f + 0.08f * i, 0.9f - 0.1f * i, 0.5f, d < 1 ? 1 - d * 0.5f : 0});
        }
    t->Apply();
    return t;
}

// One world at a time is current, so each scene is built when its benchmarks start.
Scene scene;

Scene& Build() {
    // Later calls get the same scene, so the engine and the bare loop are timed on one world and
    // one renderer.
    if (scene.world) return scene;
    scene.world = std::make_unique<eng::World>();
    eng::RegisterRenderComponents(eng::ComponentRegistry::Instance());
    eng::RenderSettings settings;
    settings.backend = eng::RenderBackendKind::Sdl;
    settings.headless = true;
    scene.module = scene.world->AddModule(std::make_unique<eng::RenderModule>(settings));
    if (auto* sdl = dynamic_cast<eng::SdlBackend*>(&scene.module->backend())) scene.sdl = sdl->sdlRenderer();
    // A fixed seed repeats the layout from run to run. Adding or moving a Range call shifts the
    // draws after it and so changes the scene.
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
        // BM_BareSdlLoop rebuilds this square as the mask's position plus and minus 1, so a new
        // size must be changed there too.
        go->AddComponent<eng::SpriteMask>()->size = {2, 2};
        masks.push_back(go->transform());
    }
    // The modulo deals the children out evenly: 20 to each of the 50 groups, 10 to each of the 10
    // masks.
    for (int i = 0; i < kSprites; ++i) {
        // Half in groups, 100 under masks, the rest loose.
        eng::Transform* parent = i < 1000 ? groups[static_cast<size_t>(i % kGroups)]
                                 : i < 1100 ? masks[static_cast<size_t>(i % kMasks)]
                                            : nullptr;
        auto* go = eng::GameObject::Create("Sprite", parent);
        // Local to the parent when there is one, so children stay within 1 unit of it on each
        // axis; loose sprites spread over the view.
        const eng::Vector3 spread = parent ? eng::Vector3(eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f), 0)
                                           : eng::Vector3(eng::Random::Range(-9.0f, 9.0f), eng::Random::Range(-5.0f, 5.0f), 0);
        go->transform()->set_localPosition(spread);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        // The index relies on the integer Range leaving out its upper bound, as the textures are
        // numbered 0 to 7.
        sr->set_sprite(eng::Sprite::Create(scene.textures[static_cast<size_t>(eng::Random::Range(0, kTextures))]));
        sr->sortingOrder = eng::Random::Range(-5, 15);
        // The bare loop repeats this alpha as a byte: 0.8 * 255 = 204.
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
        // Added up before Sync, so the count covers the step alone while the benchmark's time
        // covers both. Allocations by other threads during the step count too.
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
    // Fills lastDrawOrder, which is read below, even when this benchmark is run by itself.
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
    // main may be null; the first camera is then the one Build made.
    eng::Camera* cam = eng::Camera::main() ? eng::Camera::main() : eng::Camera::allCameras().front();
    for (const eng::Drawable* d : s.module->lastDrawOrder()) {
        const auto* sr = static_cast<const eng::SpriteRenderer*>(d);
        // The search has no end test: it relies on each sprite's texture being one of s.textures.
        // The index found then picks the copy in `own`, which is in the same order.
        size_t ti = 0;
        while (s.textures[ti].get() != sr->sprite()->texture()) ++ti;
        const eng::Bounds b = sr->bounds();
        const eng::Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
        Quad q{own[ti], {0, 0, 1920, 1080}, {}};
        if (sr->maskInteraction != eng::SpriteMaskInteraction::None) {
            const eng::Vector3 m = sr->transform()->parent()->position();
            const eng::Vector3 a = cam->WorldToScreenPoint(m - eng::Vector3(1, 1, 0)), c = cam->WorldToScreenPoint(m + eng::Vector3(1, 1, 0));
            // Screen points count y up from the bottom and SDL counts it down from the top, so the
            // clip starts at the mask's upper edge. Corners a = (900, 600) and c = (1100, 800)
            // give y = 1080 - 800 = 280 and a size of 200 x 200.
            q.clip = {static_cast<int>(a.x), 1080 - static_cast<int>(c.y), static_cast<int>(c.x - a.x), static_cast<int>(c.y - a.y)};
        }
        // The same turn for the quad: lo.y 500 and hi.y 564 become y1 580 and y0 516, so y0 is the
        // top edge.
        const float x0 = lo.x, x1 = hi.x, y0 = 1080 - hi.y, y1 = 1080 - lo.y;
        const SDL_Color col{255, 255, 255, 204};
        q.v[0] = {{x0, y1}, col, {0, 1}};
        q.v[1] = {{x0, y0}, col, {0, 0}};
        q.v[2] = {{x1, y0}, col, {1, 0}};
        q.v[3] = {{x1, y1}, col, {1, 1}};
        quads.push_back(q);
    }
    // Two triangles that share the diagonal from corner 0, bottom left, to corner 2, top right.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_RenderSetClipRect(s.sdl, nullptr);
        SDL_SetRenderDrawColor(s.sdl, 48, 76, 120, 255);
        SDL_RenderClear(s.sdl);
        // Null at the start of a frame because the clip was just lifted, so the first quad sets
        // its own. After that, equal clips in a row cost one call.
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

// Sprites of the game's kinds: animal faces, food, furniture, outfits (rounded boxes), props.
const char* const kGameSprites[] = {
    "CharacterArt/huli/head", "CharacterArt/huli/body", "CharacterArt/huli/larm", "CharacterArt/banma/head",
    "CharacterArt/banma/body", "CharacterArt/xiongmao/head", "CharacterArt/xiongmao/lleg", "CharacterArt/Faces/xiao",
    "FoodArt/Apple", "FoodArt/Banana", "FoodArt/Cake", "FoodArt/cup", "FoodArt/plate", "FoodArt/table",
    "RoomArt/BedRoom/bed", "RoomArt/BedRoom/wardrobe", "RoomArt/Props/clock", "RoomArt/Props/lamp_glow",
    "Furniture/chair", "yifu/clothes/xizhuang_CBody", "yifu/clothes/xizhuang_CLArm", "Toys/Teddy", "Toys/Crown",
    "RoomArt/Keting/door_closed"};

// Main-thread CPU time, which the GL driver's own threads do not add to.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double WallSeconds() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sums over many frames, one object per way of drawing, since the benchmark's own time covers all
// three of them together.
struct Timing {
    double wall = 0, cpu = 0;
    template <typename F>
    void Add(F&& frame) {
        const double w = WallSeconds(), c = ThreadSeconds();
        frame();
        wall += WallSeconds() - w;
        cpu += ThreadSeconds() - c;
    }
};

// Returned by value: the world stays where it is on the heap, so the plain pointers into it remain
// good after the move.
struct GameScene {
    std::unique_ptr<eng::World> world;
    eng::RenderModule* module = nullptr;
    SDL_Renderer* sdl = nullptr;
    eng::GameObject* pictures = nullptr;
    eng::GameObject* boxes = nullptr;
};

// One world with both sets at the same places; only one set is active at a time.
GameScene BuildGameScene() {
    // Destroys the shared world before the new one is made. A later Build starts afresh, since
    // scene.world is null again.
    scene = {};
    GameScene game;
    eng::WorldSettings settings;
    settings.assetsDir = PLAYHOUSE_ASSETS_DIR;
    game.world = std::make_unique<eng::World>(settings);
    eng::RegisterRenderComponents(eng::ComponentRegistry::Instance());
    eng::RenderSettings render;
    render.backend = eng::RenderBackendKind::Sdl;
    render.headless = true;
    game.module = game.world->AddModule(std::make_unique<eng::RenderModule>(render));
    if (auto* sdl = dynamic_cast<eng::SdlBackend*>(&game.module->backend())) game.sdl = sdl->sdlRenderer();
    eng::Random::InitState(11);
    auto* cam = eng::GameObject::Create("Camera");
    cam->transform()->set_position({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 5.4f;
    game.pictures = eng::GameObject::Create("Pictures");
    game.boxes = eng::GameObject::Create("Boxes");
    constexpr size_t kinds = std::size(kGameSprites);
    for (int i = 0; i < kSprites; ++i) {
        // Names go round in turn: 2000 = 83 * 24 + 8, so the first 8 names get 84 sprites and the
        // others 83.
        const std::string name = kGameSprites[static_cast<size_t>(i) % kinds];
        // Place, size and order are drawn once for both sets, so the two differ only in the sprite
        // they show.
        const eng::Vector3 at{eng::Random::Range(-9.0f, 9.0f), eng::Random::Range(-5.0f, 5.0f), 0};
        const float size = eng::Random::Range(0.4f, 1.4f);
        const int order = eng::Random::Range(-5, 15);
        for (eng::GameObject* set : {game.pictures, game.boxes}) {
            auto* go = eng::GameObject::Create(name, set->transform());
            go->transform()->set_localPosition(at);
            auto* sr = go->AddComponent<eng::SpriteRenderer>();
            if (set == game.pictures)
                sr->set_spriteName(name);
            else
                sr->set_sprite(eng::Sprite::Placeholder(name));
            sr->size = {size, size};
            sr->sortingOrder = order;
        }
    }
    return game;
}

void Show(GameScene& s, bool pictures) {
    s.pictures->SetActive(pictures);
    s.boxes->SetActive(!pictures);
}

// The pictures' quads as a bare SDL program would draw them: one call a sprite, the ink page's
// pixels in a texture of its own.
struct BareQuads {
    std::vector<SDL_Vertex> vertices;
    // Where each sprite's vertices begin, four to a quad, and one closing entry: sprites of 2 and
    // 3 quads give 0, 8, 20.
    std::vector<int> spriteStarts;
    SDL_Texture* page = nullptr;
};

// Needs the pictures active and a step done, since it copies the last draw order. Only atlas page
// 0 is copied, so the quads must all lie on it. The caller destroys `page`.
BareQuads RecordPictures(GameScene& s) {
    BareQuads bare;
    const eng::Texture2D& ink = *eng::InkAtlas::Instance().page(0);
    const int size = eng::InkAtlas::kPageSize;
    bare.page = SDL_CreateTexture(s.sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, size);
    std::vector<uint8_t> topFirst(ink.rawData().size());
    const size_t row = static_cast<size_t>(size) * 4;
    // Turns the rows over: row 0 of the copy is the last row of the ink page. The v coordinates
    // below are turned to match.
    for (int y = 0; y < size; ++y)
        std::copy_n(ink.rawData().data() + static_cast<size_t>(size - 1 - y) * row, row, topFirst.data() + static_cast<size_t>(y) * row);
    SDL_UpdateTexture(bare.page, nullptr, topFirst.data(), static_cast<int>(row));
    SDL_SetTextureBlendMode(bare.page, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(bare.page, SDL_ScaleModeLinear);
    eng::Camera* cam = eng::Camera::allCameras().front();
    for (const eng::Drawable* d : s.module->lastDrawOrder()) {
        const auto* sr = static_cast<const eng::SpriteRenderer*>(d);
        const eng::Picture* picture = sr->sprite()->picture();
        if (!picture) continue;
        const eng::Bounds b = sr->bounds();
        const eng::Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
        // Pixels per world unit, taken from the width and used for the height too: 50 pixels over
        // 0.5 units is 100.
        const float k = (hi.x - lo.x) / b.size.x;
        eng::PictureQuad quads[eng::Picture::kMaxQuads];
        const int n = picture->Layout({b.size.x, b.size.y}, false, false, quads);
        bare.spriteStarts.push_back(static_cast<int>(bare.vertices.size()));
        for (int q = 0; q < n; ++q) {
            const eng::PictureQuad& p = quads[q];
            const float x0 = lo.x + p.lo.x * k, x1 = lo.x + p.hi.x * k;
            // Quad offsets count up from the sprite's low corner. With lo.y 300, k 100 and offsets
            // 0 to 0.5, the top y0 is 1080 - 350 = 730 and the bottom y1 is 780.
            const float y0 = 1080 - (lo.y + p.hi.y * k), y1 = 1080 - (lo.y + p.lo.y * k);
            auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
            const SDL_Color c{byte(p.color.r), byte(p.color.g), byte(p.color.b), byte(p.color.a)};
            // v runs down in the turned page: uv heights 0.25 to 0.5 become 0.5 to 0.75.
            const float u0 = p.uvMin.x, u1 = p.uvMax.x, v0 = 1 - p.uvMax.y, v1 = 1 - p.uvMin.y;
            for (const SDL_Vertex& v : {SDL_Vertex{{x0, y1}, c, {u0, v1}}, SDL_Vertex{{x0, y0}, c, {u0, v0}},
                                        SDL_Vertex{{x1, y0}, c, {u1, v0}}, SDL_Vertex{{x1, y1}, c, {u1, v1}}})
                bare.vertices.push_back(v);
        }
    }
    // The closing entry gives the last sprite its end, so DrawBare needs no special case.
    bare.spriteStarts.push_back(static_cast<int>(bare.vertices.size()));
    return bare;
}

void DrawBare(SDL_Renderer* r, const BareQuads& bare, std::vector<int>& indices) {
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 48, 76, 120, 255);
    SDL_RenderClear(r);
    for (size_t i = 0; i + 1 < bare.spriteStarts.size(); ++i) {
        const int first = bare.spriteStarts[i], count = bare.spriteStarts[i + 1] - first;
        // Indices count from the sprite's own first vertex, as the pointer passed is already moved
        // there: 8 vertices give 0 1 2 0 2 3, then 4 5 6 4 6 7.
        indices.clear();
        for (int q = 0; q < count; q += 4)
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(q + k);
        SDL_RenderGeometry(r, bare.page, bare.vertices.data() + first, count, indices.data(), static_cast<int>(indices.size()));
    }
    SDL_RenderPresent(r);
}

// Per frame, in turn: the pictures through the engine, the bare loop, the labelled boxes.
void BM_GameSpritesAgainstBareLoop(benchmark::State& state) {
    GameScene s = BuildGameScene();
    if (!s.sdl) {
        state.SkipWithError("no SDL renderer");
        return;
    }
    // Boxes go first so that the pictures are the set on show, with their draw order current, when
    // RecordPictures runs.
    Show(s, false);
    for (int i = 0; i < 3; ++i) s.world->Step();
    const int boxBatches = s.module->lastBatchCount();
    Show(s, true);
    for (int i = 0; i < 3; ++i) s.world->Step();
    const int pictureBatches = s.module->lastBatchCount();
    const BareQuads bare = RecordPictures(s);
    std::vector<int> indices;
    Timing pictures, boxes, loop;
    for (auto _ : state) {
        // Switching sets is left out of the timed parts. Taking turns within a pass spreads any
        // slow drift of the machine over all three.
        Show(s, true);
        pictures.Add([&] {
            s.world->Step();
            Sync(s.sdl);
        });
        loop.Add([&] {
            DrawBare(s.sdl, bare, indices);
            Sync(s.sdl);
        });
        Show(s, false);
        boxes.Add([&] {
            s.world->Step();
            Sync(s.sdl);
        });
    }
    // Must come before world.reset(), which takes the renderer with it.
    SDL_DestroyTexture(bare.page);
    const double n = static_cast<double>(state.iterations());
    state.counters["pictures_ms"] = pictures.wall / n * 1e3;
    state.counters["boxes_ms"] = boxes.wall / n * 1e3;
    state.counters["bare_ms"] = loop.wall / n * 1e3;
    state.counters["pictures_cpu_ms"] = pictures.cpu / n * 1e3;
    state.counters["boxes_cpu_ms"] = boxes.cpu / n * 1e3;
    state.counters["bare_cpu_ms"] = loop.cpu / n * 1e3;
    state.counters["pictures/bare"] = pictures.wall / loop.wall;
    state.counters["pictures/bare_cpu"] = pictures.cpu / loop.cpu;
    state.counters["pictures/boxes"] = pictures.wall / boxes.wall;
    state.counters["picture_batches"] = pictureBatches;
    state.counters["box_batches"] = boxBatches;
    state.counters["ink_atlas_MB"] = static_cast<double>(eng::InkAtlas::Instance().bytes()) / (1024.0 * 1024.0);
    state.counters["emoji"] = eng::PictureCache::Instance().emojiCount();
    state.SetLabel(s.module->backendName() + "; goals: pictures/bare < 1.2, pictures_cpu_ms < 4, pictures/boxes < 1.05");
    // The world's shutdown closes the fonts before the process's own teardown would.
    s.world.reset();
}

// The first two share Build's scene and the third destroys it, so in this order the scene is built
// once.
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_GameSpritesAgainstBareLoop)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
