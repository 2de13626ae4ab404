// How long one physics step of the pusher takes, with so many coins on the shelf under the moving bar.
#include <benchmark/benchmark.h>

#include "data/ids/ObjectId.h"
#include "field/BattleField.h"
#include "field/building/BuildDungeonObj.h"
#include "field/building/Pusher.h"
#include "field/objects/CoinManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "playtest/Driver.h"
#include "scenes/Scenes.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr char kScene[] = "Bench";
// Coins are heaped on the shelf before the bar in layers, then left a while to settle as play leaves them.
constexpr float kSettleSeconds = 6;
constexpr float kLayerSpacing = 0.12f;

Driver& Game() {
    static Driver* game = [] {
        auto* driver = new Driver(Driver::Options{});
        driver->Start();
        Scene::Register(kScene, [] {
            SettingManerger& hub = BuildHub();
            BuildField(hub);
            BuildDungeonObj::Create(BuildingLook::Place::Tower);
        });
        return driver;
    }();
    return *game;
}

// Heaps coins on the shelf until there are so many.
void FillTo(int coins) {
    CoinManager& spawner = *Hub().coinManager;
    for (int i = 0; GlobalParam::instanceCoinNum < coins; ++i) {
        const Vec3 at{-2 + 0.33f * static_cast<float>(i % 7), 0.3f + kLayerSpacing * static_cast<float>(i / 63),
                      -1.2f + 0.3f * static_cast<float>((i / 7) % 9)};
        spawner.Place(ObjectId::NormalCoin, at, Euler(Random::Range(-8.f, 8.f), 0, Random::Range(-8.f, 8.f)));
    }
}

void Field(int coins) {
    Driver& game = Game();
    Scene::Load(kScene);
    game.Frame();
    GlobalParam::nowStep = STEP::GAME;
    FillTo(coins);
    game.Wait(kSettleSeconds);
}

void PhysicsStep(benchmark::State& state) {
    const auto coins = static_cast<int>(state.range(0));
    Field(coins);
    Pusher& bar = *Hub().pusher;
    double present = 0;
    for (auto _ : state) {
        // What the bar shoves into the catcher is made up for, as the shots would.
        if (GlobalParam::instanceCoinNum < coins) {
            state.PauseTiming();
            FillTo(coins);
            state.ResumeTiming();
        }
        bar.OnPhysicsStep();
        Physics::Step();
        present += GlobalParam::instanceCoinNum;
    }
    state.counters["coins"] = present / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(PhysicsStep)->Arg(100)->Arg(250)->Unit(benchmark::kMillisecond)->MinTime(3);

BENCHMARK_MAIN();
