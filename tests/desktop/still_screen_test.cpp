// A still screen costs nothing: the game in a window rests on the main menu once its picture stops
// changing, sleeps until an event or its next timed change, and the frame after the wake sees what
// woke it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "app/game/resting.h"
#include "core/progress/user_data.h"
#include "platform/input/input.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "test_engine.h"

namespace desktop_testing {
namespace {

using Clock = std::chrono::steady_clock;

// Waits on time as a screen's timed change would (a gate's pause, a page's return to the menu).
class Waiter : public platform::Component {
  public:
    double seconds = 2;
    bool done = false;
    void Start() override { StartRoutine(Wait()); }

  private:
    platform::Routine Wait() {
        co_await platform::Seconds(seconds);
        done = true;
    }
};

// The whole game in a window of SDL's dummy video driver, which shows nothing, stepped by the test.
class StillScreenTest : public ::testing::Test {
  protected:
    StillScreenTest() {
        core::UserData::ResetForTests();
        core::UserData::Create();
        app::InstallGame(engine());
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        app::AddEngineSystems(engine(), {.headless = false, .width = 640, .height = 360, .audio = "silent"});
        unsetenv("SDL_VIDEODRIVER");
    }
    ~StillScreenTest() override { core::UserData::ResetForTests(); }

    platform::Engine& engine() { return test.engine(); }
    platform::Input& input() { return engine().Get<platform::Input>(); }

    // The main menu, run until it rests; how long it may then sleep.
    double RestOnTheMenu() {
        EXPECT_TRUE(engine().LoadSceneNow("MainMenu"));
        EXPECT_TRUE(test.StepUntil([this] { return app::SecondsToRest(engine()) > 0; }, 20))
            << "the menu never came to rest";
        return app::SecondsToRest(engine());
    }

    testing_support::TestEngine test;
};

TEST_F(StillScreenTest, AStillMenuSleepsUntilATapAKeyOrAPadAndTheNextFrameSeesIt) {
    struct Case {
        const char* what;
        bool plugsAPad;
        std::function<void(bool down)> send;  // from another thread, while the game sleeps
        std::function<bool(platform::Input&)> seen;
    };
    SDL_Joystick* pad = nullptr;
    int padIndex = -1;
    const Case cases[] = {
        {"a tap", false,
         [](bool down) {
             SDL_Event event{};
             event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
             event.button.button = SDL_BUTTON_LEFT;
             event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
             event.button.clicks = 1;
             event.button.x = 20;
             event.button.y = 180;
             SDL_PushEvent(&event);
         },
         [](platform::Input& input) { return input.GetMouseButtonDown(0); }},
        {"a key", false,
         [](bool down) {
             SDL_Event event{};
             event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
             event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
             event.key.keysym.sym = SDLK_SPACE;
             SDL_PushEvent(&event);
         },
         [](platform::Input& input) { return input.GetKeyDown(SDLK_SPACE); }},
        {"a gamepad's button", true,
         [&pad](bool down) { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, down ? 1 : 0); },
         [](platform::Input& input) { return input.GetGamepadButton(SDL_CONTROLLER_BUTTON_A); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.plugsAPad) {
            // A window of the dummy driver never has the focus, without which SDL drops gamepad events.
            SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
            SDL_VirtualJoystickDesc desc{};
            desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
            desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
            desc.naxes = SDL_CONTROLLER_AXIS_MAX;
            desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
            padIndex = SDL_JoystickAttachVirtualEx(&desc);
            pad = SDL_JoystickOpen(padIndex);
            ASSERT_NE(pad, nullptr) << SDL_GetError();
        }
        // Nothing on the menu is timed: only input can wake it.
        EXPECT_EQ(RestOnTheMenu(), platform::kNeverDue);
        std::thread sender([&c] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            c.send(true);
        });
        const auto start = Clock::now();
        const bool woken = platform::Input::WaitForEvent(30);
        const double slept = std::chrono::duration<double>(Clock::now() - start).count();
        sender.join();
        EXPECT_TRUE(woken);
        EXPECT_LT(slept, 10) << "it was the input that woke the game, long before its wait was over";
        engine().RunFrame(static_cast<float>(slept));
        EXPECT_TRUE(c.seen(input())) << "the first frame after the wake saw it";
        c.send(false);
        test.StepFrames(2);
    }
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(padIndex);
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(StillScreenTest, ARestLastsUntilTheNextTimedChangeWhichTheFrameAfterItMakes) {
    RestOnTheMenu();
    auto& waiter = engine().CreateObject("Waiter").AddComponent<Waiter>();
    test.StepFrames(1);
    const double rest = app::SecondsToRest(engine());
    EXPECT_NEAR(rest, waiter.seconds, 1e-6);
    engine().RunFrame(static_cast<float>(rest));
    EXPECT_TRUE(waiter.done);
    EXPECT_EQ(app::SecondsToRest(engine()), platform::kNeverDue);
}

TEST_F(StillScreenTest, NoRestWhileAnythingMovesOrIsHeldAndNoTimedChangeWhilePaused) {
    struct Case {
        const char* what;
        std::function<void(platform::Engine&)> make;
        bool rests;
    };
    const Case cases[] = {
        {"a tween on an object nobody sees",
         [](platform::Engine& engine) {
             platform::Tween::Scale(engine.CreateObject("Swelling"), {2, 2, 1}, 3);
         },
         false},
        {"a key held",
         [](platform::Engine& engine) { engine.Get<platform::Input>().InjectKeyDown(SDLK_SPACE); }, false},
        {"a timed wait while the clock stands still",
         [](platform::Engine& engine) {
             engine.CreateObject("Waiter").AddComponent<Waiter>();
             engine.time().SetTimeScale(0);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestOnTheMenu();
        c.make(engine());
        test.StepFrames(2);
        EXPECT_EQ(app::SecondsToRest(engine()), c.rests ? platform::kNeverDue : 0);
        engine().Get<platform::Input>().InjectKeyUp(SDLK_SPACE);
        engine().time().SetTimeScale(1);
    }
}

}  // namespace
}  // namespace desktop_testing
