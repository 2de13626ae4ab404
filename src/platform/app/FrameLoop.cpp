#include "platform/app/FrameLoop.h"

#include "platform/app/Display.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Rasteriser.h"
#include "platform/render/Screen.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/draw/Painter.h"
#include "platform/web/Web.h"

namespace FrameLoop {
namespace {

// A scene may send the game straight on to another, as Home does on a first start.
constexpr int kMostLoadsInARow = 4;

// How long a frame waits for pictures that are being rasterised, in seconds.
constexpr double kPatience = 0.004;
constexpr double kPatienceInNewScene = 0.3;
constexpr double kPatienceForCapture = 30;

bool sceneIsNew = false;

void DrawOnce() {
    Screen::DrawCalls() = 0;
    Display::Clear();
    WorldRenderer::Draw();
    ui::Painter::DrawAll();
}

}  // namespace

void Step(float realSeconds) {
    Scheduler& scheduler = Scheduler::Get();
    Time::Advance(realSeconds);
    Web::Pump();
    ui::Canvas::FitAll();
    for (int i = 0; i < kMostLoadsInARow && Scene::ApplyPendingLoad(); ++i) sceneIsNew = true;
    scheduler.RunStarts();

    while (Time::TakePhysicsStep()) {
        scheduler.RunPhysicsHooks();
        Physics::Step();
    }
    Physics::ShowPoses(Time::PhysicsBlend());

    Input::BeginFrame();
    scheduler.RunUpdates();
    scheduler.RunCalls();
    scheduler.RunRoutines(false);
    scheduler.RunStarts();
    Tween::AdvanceAll();
    scheduler.RunStarts();
    scheduler.RunRoutines(true);

    GameObject::DestroyDoomed();
    scheduler.ForgetTheDead();
    Prefs::Commit();
}

bool Draw() {
    const auto captures = std::exchange(Screen::PendingCaptures(), {});
    Rasteriser::Finish(kPatience);
    DrawOnce();
    if (std::exchange(sceneIsNew, false) && Rasteriser::Finish(kPatienceInNewScene)) DrawOnce();
    if (captures.empty()) return true;

    // Pictures get their exact size once they have been drawn twice at it.
    for (int pass = 0; pass < 2; ++pass) {
        Rasteriser::Finish(kPatienceForCapture);
        DrawOnce();
    }
    bool written = true;
    for (const std::string& file : captures) written = Display::WritePng(file) && written;
    return written;
}

void Suspend() {
    Scheduler::Get().RunSuspendHooks();
    Prefs::Commit();
}

void Shutdown() {
    Suspend();
    Scene::Clear();
    Prefs::Close();
}

}  // namespace FrameLoop
