/*
 * Starts one game for the benchmarks, times that start and later scene changes, and heaps coins on
 * the shelf. The first call of BenchGame does the start and fills the time that StartSeconds hands
 * out. Later calls get the same driver, so what one benchmark leaves behind is there for the next.
 */
#include "BenchGame.h"

#include <chrono>

#include "data/ids/ObjectId.h"
#include "field/objects/CoinManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/Prefs.h"
#include "state/GlobalParam.h"
#include "state/SaveKeys.h"
#include "state/hub/CallSinglton.h"
#include "support/Saves.h"

namespace {

constexpr int kFloorsCleared = 20;
// A scene change that has not arrived by then has failed.
constexpr int kMostFrames = 300;

double started = 0;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

Driver& BenchGame() {
    static Driver* game = [] {
        const auto start = std::chrono::steady_clock::now();
        Saves::AfterTheTutorial();
        // Both saves go into the store before Start, which begins the game on what the store
        // holds.
        Prefs::SetInt(Key::LastClearArea, kFloorsCleared);
        auto* driver = new Driver(Driver::Options{});
        driver->Start();
        // The home screen is drawn with its pictures in the first frame that shows it.
        driver->DrawEveryFrame(true);
        driver->Frame();
        driver->DrawEveryFrame(false);
        started = SecondsSince(start);
        return driver;
    }();
    return *game;
}

double StartSeconds() {
    BenchGame();
    return started;
}

double EnterScene(Driver& game, std::string_view scene) {
    // This untimed loop ends once the load is pending, or at once if the scene is already there.
    for (int frame = 0; frame < kMostFrames && Scene::Name() != scene && !Scene::IsLoadPending(); ++frame) {
        game.Frame();
    }
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kMostFrames && (Scene::Name() != scene || Scene::IsLoadPending()); ++frame) {
        game.Frame();
    }
    return SecondsSince(start);
}

void HeapCoins(int coins) {
    constexpr float kLayerSpacing = 0.12f;
    CoinManager& spawner = *Hub().coinManager;
    // Seven columns by nine rows make a layer of 63. Coin 70 gets column 0, row 1 and layer 1, so
    // x -2, y 0.42, z -0.9. The game's own count ends the loop, so a top-up starts again at the
    // lowest layer.
    for (int i = 0; GlobalParam::instanceCoinNum < coins; ++i) {
        const Vec3 at{-2 + 0.33f * static_cast<float>(i % 7), 0.3f + kLayerSpacing * static_cast<float>(i / 63),
                      -1.2f + 0.3f * static_cast<float>((i / 7) % 9)};
        spawner.Place(ObjectId::NormalCoin, at, Euler(Random::Range(-8.f, 8.f), 0, Random::Range(-8.f, 8.f)));
    }
}
