// Draws 1,000 and 10,000 lit sprites (normal-mapped, four spot lights) through one camera that sees
// them all, and reports the CPU time the calling thread spends in GraphicsManager::Draw. The GL
// driver's own worker threads (llvmpipe rasterises on them) are not counted: this measures the
// renderer's work per sprite, not the software rasteriser's.
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "BenchSupport.h"
#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/ResourceManager.h"
#include "core/Transform.h"
#include "core/Window.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsManager.h"
#include "graphics/Light.h"
#include "graphics/Sprite.h"

namespace {

using bench::MakeObject;
using bench::ThreadCpuSeconds;

void RunCase(int count, int frames) {
    // Zoom 4 shows 240 x 135 units; the sprites fill a grid inside it.
    GameObject* eye = MakeObject({0.0f, 0.0f}, {4.0f, 4.0f});
    GameObject::AddComponent<Camera>(eye);
    const Vec2 lights[] = {{-60, 30}, {60, 30}, {-60, -30}, {60, -30}};
    for (Vec2 at : lights) {
        Light* light = GameObject::AddComponent<Light>(MakeObject(at, {1, 1}));
        light->mDistance = 20.0f;
        light->mRadious = 40.0f;
        light->mWidth = 20.0f;
    }
    const int columns = count >= 10000 ? 125 : 40;
    ResourceManager* resources = ResourceManager::GetInstance();
    for (int i = 0; i < count; ++i) {
        const float x = -100.0f + 200.0f * static_cast<float>(i % columns) / static_cast<float>(columns);
        const float y = -55.0f + 110.0f * static_cast<float>(i / columns) / static_cast<float>((count + columns - 1) / columns);
        Sprite* sprite = GameObject::AddComponent<Sprite>(MakeObject({x, y}, {0.8f, 0.8f}));
        sprite->SetTexture("p_crate.png");
        sprite->pNormal = resources->GetResource("p_crate_n.png");
        sprite->pSpecular = resources->GetResource("p_crate_s.png");
        sprite->mShader = ShaderType::Normal;
        sprite->mOrder = i % 7;
    }

    GraphicsManager* graphics = GraphicsManager::GetInstance();
    for (int frame = 0; frame < 5; ++frame) graphics->Draw();
    const double start = ThreadCpuSeconds();
    for (int frame = 0; frame < frames; ++frame) graphics->Draw();
    const double perFrame = (ThreadCpuSeconds() - start) / frames;
    std::printf("draw sprites=%d cpu_ms_per_frame=%.3f ns_per_sprite=%.1f\n", count, perFrame * 1e3,
                perFrame * 1e9 / count);
    std::fflush(stdout);

    ObjectManager::GetInstance()->DestroyAll();
    graphics->Clear();
}

}  // namespace

int main() {
    std::filesystem::current_path(TOVI_OUTPUT_DIR);
    Window::GetInstance();
    GraphicsManager::GetInstance();
    ResourceManager::GetInstance()->Init();
    RunCase(1000, 60);
    RunCase(10000, 20);
    return 0;
}
