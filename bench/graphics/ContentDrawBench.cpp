// CPU time per frame of the other drawables, each alone through one camera that sees all of it:
// a 200 x 50 tile layer (lit, background under a third of the cells), 2,000 live particles (update
// and draw), and a 500-character text box (typing and draw). Only the calling thread's CPU time is
// counted, not llvmpipe's rasteriser threads: this is the renderer's own work.
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "BenchSupport.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/SessionManager.h"
#include "core/Transform.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Light.h"
#include "graphics/ParticleSystem.h"
#include "graphics/TextBox.h"
#include "graphics/TileMap.h"

namespace {

using bench::MakeObject;
using bench::ThreadCpuSeconds;

void MakeCamera(float zoom) { GameObject::AddComponent<Camera>(MakeObject({0.0f, 0.0f}, {zoom, zoom})); }

// Runs frame() a few times to warm up, then reports its CPU time per call.
void Measure(const char* name, int frames, const std::function<void()>& frame) {
    for (int i = 0; i < 5; ++i) frame();
    const double start = ThreadCpuSeconds();
    for (int i = 0; i < frames; ++i) frame();
    const double perFrame = (ThreadCpuSeconds() - start) / frames;
    std::printf("%s cpu_ms_per_frame=%.3f\n", name, perFrame * 1e3);
    std::fflush(stdout);
}

void Reset() {
    ObjectManager::GetInstance()->DestroyAll();
    GraphicsManager::GetInstance()->Clear();
}

void TileLayer() {
    // Zoom 4 shows 240 x 135 units: the whole 200 x 50 layer of one-unit cells.
    MakeCamera(4.0f);
    for (Vec2 at : {Vec2{-60, 20}, Vec2{60, 20}, Vec2{-60, -20}, Vec2{60, -20}}) {
        Light* light = GameObject::AddComponent<Light>(MakeObject(at, {1, 1}));
        light->mDistance = 20.0f;
        light->mRadious = 40.0f;
    }
    TileMap* map = GameObject::AddComponent<TileMap>(MakeObject({-100.0f, -25.0f}, {1, 1}));
    map->SetTileSet("t_showcase_d.png");
    map->SetBackground("t_showcase_b.png");
    ResourceManager* resources = ResourceManager::GetInstance();
    map->mTileSetNormal = resources->GetResource("t_showcase_n.png");
    map->mTileSetSpecular = resources->GetResource("t_showcase_s.png");
    map->mBackgroundNormal = resources->GetResource("t_showcase_b_n.png");
    map->mBackgroundSpecular = resources->GetResource("t_showcase_b_s.png");
    map->mShader = 3;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x) {
            Tile tile;
            tile.mPosition = {x, y};
            const int kind = (x * 7 + y * 3) % 3;  // background only, tile only, tile over background
            tile.mTileID = kind == 0 ? Tile::kNoTile : static_cast<unsigned>((x + y) % 32);
            tile.mTileType = kind == 2 ? 0 : 1;
            map->mTiles.push_back(tile);
        }
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    Measure("tile_layer tiles=10000 draw", 20, [&] { graphics->Draw(); });
    Reset();
}

void Particles() {
    MakeCamera(2.0f);
    ParticleSystem* system = GameObject::AddComponent<ParticleSystem>(MakeObject({0, 0}, {1, 1}));
    ParticleEmitter& emitter = system->mParticleEmit[0];
    emitter.pTexture = ResourceManager::GetInstance()->GetResource("fx_glow.png");
    emitter.mUseAdditive = true;
    emitter.mMaxActiveCount = 2000;
    emitter.mEmitRate = 2000;
    emitter.mLifeTimeRange[0] = 1000.0f;
    emitter.mLifeTimeRange[1] = 1000.0f;
    emitter.mEmitShapeType = ParticleEmitter::Box;
    emitter.mbEmitShapeFill = true;
    emitter.mEmitShapeSize = {20.0f, 10.0f};
    system->Update();
    std::size_t alive = 0;
    for (const Particle& p : emitter.mParticles) alive += p.mIsAlive ? 1 : 0;
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    Measure(("particles alive=" + std::to_string(alive) + " update").c_str(), 200, [&] { system->Update(); });
    Measure(("particles alive=" + std::to_string(alive) + " draw").c_str(), 50, [&] { graphics->Draw(); });
    Reset();
}

void Text() {
    MakeCamera(1.0f);
    TextBox* box = GameObject::AddComponent<TextBox>(MakeObject({-7.0f, 3.5f}, {8.0f, 8.0f}));
    std::string text;
    const std::string line = "The quick brown fox jumps over the lazy dog. ";
    while (text.size() < 500) text += (text.size() % 90 > 80 ? "\n" : "") + line;
    text.resize(500);
    box->mText = text;
    box->mIsVisible = true;
    GraphicsManager* graphics = GraphicsManager::GetInstance();
    Measure("text chars=500 draw", 50, [&] { graphics->Draw(); });
    box->mIsAnimated = true;
    box->mFadeIn = true;
    box->mTimePerLetter = 0.0f;
    Measure("text chars=500 typing update", 1000, [&] {
        if (box->IsComplete()) box->mShownLetters = 0;
        box->Update();
    });
    Reset();
}

}  // namespace

int main() {
    std::filesystem::current_path(TOVI_OUTPUT_DIR);
    // The session brings up window, renderer and resources; particles advance by its frame time.
    SessionManager::GetInstance();
    TileLayer();
    Particles();
    Text();
    return 0;
}
