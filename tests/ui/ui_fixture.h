/*
 * Gives the UI tests a running engine with an empty canvas, and turns canvas points into touches.
 * A touch helper converts the point to screen pixels, hands it to the input system and steps one
 * frame, so its effects can be checked as soon as it returns. Input, UI system and canvas are
 * plain pointers into things the engine owns, valid as long as the engine is.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/render_world.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace ui_testing {

// A headless engine with input and the UI on a 1920 × 1080 screen, a canvas, and helpers that touch
// canvas points.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        platform::RenderWorld::Of(engine.engine()).SetScreenSize(1920, 1080);
        input = &engine->AddSystem<platform::Input>();
        ui = &engine->AddSystem<platform::UiSystem>(engine.engine());
        canvas = &engine->CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
    }

    // An image of `size` centred at `centre` from its parent's bottom-left corner.
    platform::SceneObject& Element(const char* name, platform::Vector2 centre, platform::Vector2 size,
                                   platform::SceneObject* parent = nullptr) {
        // The choice between parent and canvas is made first, and the address is that of the
        // chosen object's transform. New elements go on top of their earlier siblings.
        auto& object = engine->CreateObject(name, &(parent ? parent : canvas)->transform());
        auto& rect = platform::RectTransform::Of(object);
        const platform::Vector2 corner{0, 0};
        // Both anchors sit on the parent's bottom-left corner, so neither place nor size stretches
        // when the parent changes.
        rect.Place(corner, corner, centre, size);
        object.AddComponent<platform::Image>();
        return object;
    }

    platform::Vector2 Screen(platform::Vector2 canvasPoint) const { return ui->CanvasToScreen(canvasPoint); }
    void Touch(platform::TouchPhase phase, platform::Vector2 canvasPoint, int finger = 0) {
        input->InjectTouch(finger, phase, Screen(canvasPoint));
        engine.StepFrames(1);
    }
    // Down and up come in separate frames, so the press is handled before the release.
    void Tap(platform::Vector2 at) {
        Touch(platform::TouchPhase::Began, at);
        Touch(platform::TouchPhase::Ended, at);
    }
    // A drag in steps of `step` canvas units per frame.
    void Swipe(platform::Vector2 from, platform::Vector2 to, float step) {
        Touch(platform::TouchPhase::Began, from);
        const platform::Vector2 line = to - from;
        // The count is rounded down and is at least 1, so a frame may cover a little more than
        // step, which must be above zero. 400 units at 10 a frame make 40 moves.
        const int steps = std::max(1, static_cast<int>(line.Length() / step));
        // The last move already lands on the end point, so lifting the finger adds no distance.
        for (int i = 1; i <= steps; ++i) Touch(platform::TouchPhase::Moved, from + line * (float(i) / steps));
        Touch(platform::TouchPhase::Ended, to);
    }

    testing_support::TestEngine engine;
    platform::Input* input = nullptr;
    platform::UiSystem* ui = nullptr;
    platform::SceneObject* canvas = nullptr;
};

}  // namespace ui_testing
