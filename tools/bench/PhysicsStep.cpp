// How long one physics step of the pusher takes, with so many coins on the shelf under the moving bar.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "field/BattleField.h"
#include "field/building/BuildDungeonObj.h"
#include "field/building/Pusher.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Scene.h"
#include "scenes/Scenes.h"
#include "state/GlobalParam.h"
#include "state/hub/CallSinglton.h"

namespace {

constexpr char kScene[] = "Bench";
// Coins are heaped on the shelf before the bar in layers, then left a while to settle as play leaves them.
constexpr float kSettleSeconds = 6;

Driver& Game() {
    static Driver& game = []() -> Driver& {
        Scene::Register(kScene, [] {
            SettingManerger& hub = BuildHub();
            BuildField(hub);
            BuildDungeonObj::Create(BuildingLook::Place::Tower);
        });
        return BenchGame();
    }();
    return game;
}

void Field(int coins) {
    Driver& game = Game();
    Scene::Load(kScene);
    game.Frame();
    GlobalParam::nowStep = STEP::GAME;
    HeapCoins(coins);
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
            HeapCoins(coins);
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
