// Every text of the grown-ups' screens, in every language the game speaks, fits its box at 4:3 and
// at 43:18, shrunk at most to the share Text allows: the parents' page with its five sections and
// the privacy policy, the more-apps page, the spin wheel's waiting card, the gate over the rest
// screen and the main menu, and the rest screen's grown-ups' choice, with a whole day's play (the
// longest count) on it and on the play-time tab.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <tuple>

#include "app/game/engine_setup.h"
#include "app/game/install.h"
#include "core/language/languages.h"
#include "core/playtime/stored_play_time.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "menus/parents/parental_gate.h"
#include "menus/rest/rest_screen_manager.h"
#include "platform/language/translation.h"
#include "platform/render/render_world.h"
#include "platform/services/clock.h"
#include "platform/store/settings_store.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "test_engine.h"

namespace core {
// The test's names and messages show the language's code.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}
}  // namespace core

namespace {

struct Shape {
    const char* name;
    int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}
constexpr Shape kShapes[] = {{"4x3", 960, 720}, {"43x18", 1720, 720}};
constexpr const char* kScreens[] = {"ParentsPage", "MoreApps", "DailySpin", "RestScreen", "MainMenu"};

std::string PathOf(const platform::SceneObject& object) {
    const platform::Transform* parent = object.transform().parent();
    return (parent ? PathOf(parent->gameObject()) + "/" : std::string()) + object.name();
}

class GrownUpsTexts : public testing::TestWithParam<std::tuple<core::Language, Shape>> {
  protected:
    GrownUpsTexts() {
        core::UserData::ResetForTests();
        core::UserData::Create();
        app::InstallGame(t.engine());
        app::AddEngineSystems(t.engine(), {.draw = false, .audio = "silent"});
        platform::StartTranslation(HILLHOP_CATALOG_DIR);
        platform::UseLanguage(std::get<0>(GetParam()).code);
    }
    ~GrownUpsTexts() override {
        platform::UseLanguage("en");
        core::UserData::ResetForTests();
    }

    testing_support::TestEngine t;
};

TEST_P(GrownUpsTexts, FitTheirBoxes) {
    const auto& [language, shape] = GetParam();
    ASSERT_EQ(platform::CurrentLanguage(), language.code);
    platform::RenderWorld::Of(t.engine()).SetScreenSize(shape.width, shape.height);
    // A spin an hour ago: the wheel shows its waiting card with the time left.
    auto& clock = t->Get<platform::Clock>();
    t->Get<platform::SettingsStore>().SetString(core::keys::SpinWheelDate,
                                                clock.FormatGeneral(clock.Now() - std::chrono::hours(1)));
    core::StoreTodaySeconds(t.engine(), 24 * 60 * 60);
    auto& ui = t->Get<platform::UiSystem>();
    for (const char* screen : kScreens) {
        ASSERT_TRUE(t->LoadSceneNow(screen));
        t.StepFrames(2);
        if (auto* gate = t->FindObjectOfType<menus::ParentalGate>(true)) {
            gate->GenerateEquationCall("ParentsPage");
            t.StepFrames(2);
        }
        if (auto* rest = t->FindObjectOfType<menus::RestScreenManager>()) {
            rest->ShowChoices();
            t.StepFrames(2);
        }
        int checked = 0;
        // Hidden ones too: the sections behind the other tabs and the privacy policy's card.
        for (const platform::Text* text : t->FindObjectsOfType<platform::Text>(true)) {
            if (text->text.empty()) continue;
            ++checked;
            const auto fitting = text->FitToBox(ui.fonts(), ui.scale());
            EXPECT_TRUE(fitting.fits) << language.code << " at " << shape.name << ": " << PathOf(text->gameObject())
                                      << " \"" << text->text << "\" does not fit, even at "
                                      << fitting.fontSize << " of " << text->fontSize;
        }
        EXPECT_GT(checked, 0) << screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GrownUpsTexts,
                         testing::Combine(testing::ValuesIn(core::kLanguages), testing::ValuesIn(kShapes)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).code) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
