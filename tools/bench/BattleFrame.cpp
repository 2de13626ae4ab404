// How long the game's own work for one battle frame takes, drawing aside; and how long a start and a scene change
// take, drawing included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchGame.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30;

void Press(Driver& game, std::string_view control) {
    if (!game.Press(control)) throw std::runtime_error("no control " + std::string(control));
    game.Wait(1);
}

// Into a battle on the highest floor that is open, with the coins shot automatically.
void EnterBattle(Driver& game, bool doubleSpeed) {
    game.DrawEveryFrame(false);
    if (Scene::Name() != "Home") {
        Scene::Load("Home");
        EnterScene(game, "Home");
    }
    // Both buttons keep their setting from one battle to the next.
    Prefs::SetInt(Key::AutoShotFlg, 1);
    Prefs::SetInt(Key::GameSpeed, doubleSpeed ? 1 : 0);
    game.Wait(1);
    Press(game, "HomeControoler.OpenDungeonSelectWindow");
    Press(game, "DungeonPlate.GameStartButton:20");
    EnterScene(game, "Battle");
    game.Wait(4);
}

void Report(benchmark::State& state, std::vector<double>& seconds) {
    std::ranges::sort(seconds);
    const auto at = [&](double share) { return seconds[static_cast<size_t>(share * (seconds.size() - 1))] * 1e3; };
    state.counters["p50_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = seconds.back() * 1e3;
}

// Arg 0: as the battle comes, at normal speed. Arg N: N objects on the shelf at double speed, where a frame holds
// two frames' worth of physics; `core_share` is the part of one core that keeping up with real time takes.
void BattleFrame(benchmark::State& state) {
    const auto objects = static_cast<int>(state.range(0));
    Driver& game = BenchGame();
    EnterBattle(game, objects > 0);
    if (objects > 0) {
        HeapCoins(objects);
        game.Wait(2);
    }

    std::vector<double> seconds;
    for (auto _ : state) {
        if (Scene::Name() != "Battle") {
            state.PauseTiming();
            EnterBattle(game, objects > 0);
            state.ResumeTiming();
        }
        if (objects > 0 && GlobalParam::instanceCoinNum < objects) {
            state.PauseTiming();
            HeapCoins(objects);
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        const double taken = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        seconds.push_back(taken);
        state.SetIterationTime(taken);
    }
    Report(state, seconds);
    double total = 0;
    for (const double taken : seconds) total += taken;
    state.counters["core_share"] = total / (static_cast<double>(seconds.size()) * kFrameSeconds);
    state.counters["objects"] = GlobalParam::instanceCoinNum;
    state.counters["game_speed"] = GlobalParam::gameSpeed;
}

// From nothing to the home screen, drawn: once, as it is the first thing the process does.
void StartToHome(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(StartSeconds());
}

// From the tap that leaves the home screen to the battle drawn, and back.
void SceneChange(benchmark::State& state) {
    Driver& game = BenchGame();
    for (auto _ : state) {
        state.PauseTiming();
        game.DrawEveryFrame(false);
        Scene::Load("Home");
        EnterScene(game, "Home");
        game.Wait(1);
        Press(game, "HomeControoler.OpenDungeonSelectWindow");
        game.DrawEveryFrame(true);
        state.ResumeTiming();
        game.Press("DungeonPlate.GameStartButton:20");
        state.SetIterationTime(EnterScene(game, "Battle"));
    }
}

}  // namespace

BENCHMARK(StartToHome)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Arg(0)->Arg(250)->Iterations(900)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SceneChange)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
