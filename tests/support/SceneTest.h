#pragma once

#include <gtest/gtest.h>

#include "platform/app/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

// An empty scene and the frame loop, without the game. Frames are 1/32 s, which floats add up exactly.
class SceneTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 32;

    void TearDown() override { Scene::Clear(); }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) FrameLoop::Step(kFrame);
    }
    static void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    // A pointer event at a point of the canvas, and the frame that takes it.
    static void Pointer(Input::Event::Kind kind, Vec2 canvasPoint) {
        Input::Push({kind, Screen::ToWindow(canvasPoint)});
        Frames();
    }
    static void Down(Vec2 point) { Pointer(Input::Event::Kind::Down, point); }
    static void Move(Vec2 point) { Pointer(Input::Event::Kind::Move, point); }
    static void Up(Vec2 point) { Pointer(Input::Event::Kind::Up, point); }
    static void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
};
