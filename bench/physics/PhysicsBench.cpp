// Step time of our physics against Box2D 2.4 on the same scenes: n dynamic unit boxes and circles
// (half each) dropped in a grid onto a static ground and a row of static platforms, gravity (0, -70),
// 60 steps a second (Box2D with its usual 8 velocity and 3 position iterations). Each scene is
// dropped, left to fall for kWarmUpSteps, then kMeasuredSteps steps are timed one by one.
//
// Ends with one line per scene:
//   physics <scene> bodies=<n> ours_ms=<x> box2d_ms=<y> ratio=<x/y>
// (ms per step, median of the measured steps).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "core/GameObject.h"
#include "core/ObjectManager.h"
#include "core/Transform.h"
#include "physics/Collider.h"
#include "physics/PhysicsManager.h"
#include "physics/RigidBody.h"

namespace {

constexpr int kWarmUpSteps = 60;
constexpr int kMeasuredSteps = 240;
constexpr float kGravity = -70.0f;

struct Placement {
    float x, y, w, h;
    bool circle;
};

// The scene both engines build: ground, platforms, then the falling grid.
struct Scene {
    std::vector<Placement> mStatic;
    std::vector<Placement> mDynamic;
};

Scene MakeScene(int bodies) {
    Scene s;
    const int columns = bodies <= 100 ? 20 : (bodies <= 1000 ? 50 : 100);
    const float width = columns * 1.6f;
    s.mStatic.push_back({0, -1, width + 20, 2, false});
    // A row of platforms halfway up the fall.
    for (float x = -width / 2 + 4; x < width / 2 - 4; x += 12) s.mStatic.push_back({x, 8, 6, 0.5f, false});
    for (int i = 0; i < bodies; ++i) {
        const int row = i / columns, column = i % columns;
        // Odd rows shifted half a cell so that the stack does not land as perfect columns.
        const float x = -width / 2 + 0.8f + column * 1.6f + (row % 2 ? 0.4f : 0.0f);
        s.mDynamic.push_back({x, 14 + row * 1.6f, 1, 1, (i % 2) == 1});
    }
    return s;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <class Step>
std::vector<double> TimeSteps(Step&& step) {
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    std::vector<double> ms;
    ms.reserve(kMeasuredSteps);
    for (int i = 0; i < kMeasuredSteps; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return ms;
}

std::map<int, double> gOurs, gBox2d;

void BuildOurs(const Scene& scene) {
    ObjectManager* objects = ObjectManager::GetInstance();
    PhysicsManager* physics = PhysicsManager::GetInstance();
    physics->gravity = {0, kGravity};
    auto make = [&](const Placement& p, bool dynamic) {
        GameObject* o = objects->CreateObject();
        Transform* t = o->AddComponent<Transform>();
        t->mPosition = {p.x, p.y};
        t->mSize = {p.w, p.h};
        Collider* c = o->AddComponent<Collider>();
        if (dynamic) {
            RigidBody* b = o->AddComponent<RigidBody>();
            b->gravity = true;
        }
        ColliderMesh* m = c->AddMesh();
        m->mShape = p.circle ? 1 : 0;
        if (RigidBody* b = o->GetComponent<RigidBody>()) b->ComputeMass();
    };
    for (const Placement& p : scene.mStatic) make(p, false);
    for (const Placement& p : scene.mDynamic) make(p, true);
}

void BM_Ours(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Scene scene = MakeScene(n);
    std::vector<double> all;
    for (auto _ : state) {
        state.PauseTiming();
        BuildOurs(scene);
        state.ResumeTiming();
        std::vector<double> ms = TimeSteps([] { PhysicsManager::GetInstance()->Update(); });
        state.PauseTiming();
        all.insert(all.end(), ms.begin(), ms.end());
        ObjectManager::GetInstance()->DestroyAll();
        PhysicsManager::GetInstance()->Clear();
        state.ResumeTiming();
    }
    gOurs[n] = Median(all);
    state.counters["median_step_ms"] = gOurs[n];
}

void BM_Box2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Scene scene = MakeScene(n);
    std::vector<double> all;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<b2World>(b2Vec2(0, kGravity));
        auto make = [&](const Placement& p, bool dynamic) {
            b2BodyDef def;
            def.type = dynamic ? b2_dynamicBody : b2_staticBody;
            def.position.Set(p.x, p.y);
            b2Body* body = world->CreateBody(&def);
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef fixture;
            if (p.circle) {
                circle.m_radius = (p.w + p.h) / 4;
                fixture.shape = &circle;
            } else {
                box.SetAsBox(p.w / 2, p.h / 2);
                fixture.shape = &box;
            }
            fixture.density = 1;
            fixture.friction = 0.3f;
            fixture.restitution = 0.2f;
            body->CreateFixture(&fixture);
        };
        for (const Placement& p : scene.mStatic) make(p, false);
        for (const Placement& p : scene.mDynamic) make(p, true);
        state.ResumeTiming();
        b2World* w = world.get();
        std::vector<double> ms = TimeSteps([w] { w->Step(1.0f / 60.0f, 8, 3); });
        state.PauseTiming();
        all.insert(all.end(), ms.begin(), ms.end());
        world.reset();
        state.ResumeTiming();
    }
    gBox2d[n] = Median(all);
    state.counters["median_step_ms"] = gBox2d[n];
}

BENCHMARK(BM_Ours)->Arg(100)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2D)->Arg(100)->Arg(1000)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [n, ours] : gOurs) {
        auto other = gBox2d.find(n);
        if (other == gBox2d.end()) continue;
        const double box2d = other->second;
        std::printf("physics falling-%d bodies=%d ours_ms=%.4f box2d_ms=%.4f ratio=%.3f\n", n, n, ours, box2d,
                    box2d > 0 ? ours / box2d : 0.0);
    }
    return 0;
}
