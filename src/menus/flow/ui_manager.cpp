/*
 * Runs the hub's start-up steps and turns button taps and the back key into scene changes. Most
 * operations play the tap sound, put what a later scene needs into the settings store, such as the
 * scene to return to, and load the scene last. The store is the link between scenes, so a key has
 * to be written before LoadScene. Awake keeps in restDue_ whether the rest screen is due, and
 * Start reads it later to leave the music off.
 */
#include "menus/flow/ui_manager.h"

#include "core/playtime/play_time.h"
#include "core/progress/user_data.h"
#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "menus/flow/themes.h"
#include "menus/parents/parental_gate.h"
#include "menus/parents/return_scene.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/services/analytics.h"
#include "platform/services/links.h"
#include "platform/store/settings_store.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

constexpr std::string_view kSelectContent = "SelectContent";
constexpr std::string_view kFooterButton = "footer_button_clicked";
// The version recorded for installs that earned coins before the version was kept.
constexpr std::string_view kOldestVersion = "1.0";
// Compared with > and not >=, so the shuffle begins on the visit that brings the count to 4.
constexpr int kMoreAppsVisitsBeforeShuffle = 3;

}  // namespace

platform::SettingsStore& UIManager::settings() const {
    return engine().Get<platform::SettingsStore>();
}

void UIManager::SendEvent(std::string_view parameter, std::string value) const {
    engine().Get<platform::Analytics>().Send(std::string(kSelectContent), std::string(parameter),
                                             std::move(value));
}

// The sound manager may be absent; the tap is then silent and the caller carries on.
void UIManager::ButtonSound() const {
    if (auto* sound = core::SoundManager::instance.get()) sound->PlayButtonSound();
}

void UIManager::Music() const {
    if (auto* sound = core::SoundManager::instance.get()) sound->PlayBackgroundMusic();
}

void UIManager::SetMultiTouch(bool enabled) const {
    if (auto* input = engine().TryGet<platform::Input>()) input->SetMultiTouchEnabled(enabled);
}

void UIManager::Awake() {
    // Asked first, because the music below and in Start depends on the answer.
    restDue_ = core::ShowRestScreenIfTimeIsUp(engine());
    // LoadLevel turns multi-touch on, so a hub screen opened after a level has to turn it off
    // again.
    SetMultiTouch(false);
    if (engine().sceneBuildIndex() == 0) {
        engine().app().SetTargetFrameRate(60);
        RecordFirstLaunchVersion();
    } else {
        if (!restDue_) Music();
        core::UserData::Create();
        core::UserData::LoadConfiguration();
    }
    settings().SetInt(core::keys::SpinWheelUsed, 0);
}

// VersionSaved makes this a one-time write: once it is non-zero, PriceCheckVersion keeps its value
// through later updates. With the flag unset, 0 coins records the running app version, while 25
// coins records 1.0.
void UIManager::RecordFirstLaunchVersion() {
    auto& store = settings();
    const int coinCount = store.GetInt(core::keys::CoinCount, core::defaults::CoinCount);
    if (store.GetInt(core::keys::VersionSaved, core::defaults::VersionSaved) != 0) return;
    store.SetString(core::keys::PriceCheckVersion,
                    coinCount == 0 ? std::string_view(engine().app().version()) : kOldestVersion);
    store.SetInt(core::keys::VersionSaved, 1);
}

void UIManager::Start() {
    if (!restDue_) Music();
    SetStartDate();
    UpdateCoinCount();
}

void UIManager::Update() {
    auto* input = engine().TryGet<platform::Input>();
    if (!input || !input->backKeyDown()) return;
    // An open gate uses up the key press: it closes and the scene stays.
    if (ParentalGate* gate = parentalGate.get(); gate && gate->isOpen()) {
        gate->Close();
        return;
    }
    ButtonSound();
    // Going back from the first scene ends the game. While the window controls are held, the gate
    // asks its question first; with no gate in the scene the game quits directly.
    if (engine().sceneBuildIndex() == 0) {
        ParentalGate* gate = parentalGate.get();
        if (gate && engine().app().windowControlsHeld()) {
            gate->GenerateEquationCall(ParentalGate::kQuitTarget);
        } else {
            engine().app().Quit();
        }
    } else if (engine().sceneName() == "DailySpin") {
        BackButtonDailySpinClicked();
    } else if (engine().sceneName() == "MinigamesPage") {
        BackButtonMinigamesClicked();
    } else {
        // Steps back in build order, from index 3 to index 2, so reordering the scene list changes
        // where the back key leads. Index 0 was handled above.
        engine().LoadScene(engine().sceneBuildIndex() - 1);
    }
}

// A readable stored date wins over the current moment, so later starts keep the first one. A
// missing or unreadable date falls through to the write at the end.
void UIManager::SetStartDate() {
    auto& store = settings();
    const auto& clock = engine().Get<platform::Clock>();
    if (store.HasKey(core::keys::DateInitialized)) {
        const std::string stored = store.GetString(core::keys::DateInitialized);
        if (auto parsed = clock.ParseGeneral(stored)) {
            startDate = *parsed;
            return;
        }
        // A date written under another date format can never be read again; starting the count
        // afresh keeps the date-based features working instead of failing on every start.
        platform::log::Writef(
            "Settings: \"{}\" holds \"{}\", which is not a date; storing the current moment",
            core::keys::DateInitialized, stored);
    }
    const platform::DateTime now = clock.Now();
    startDate = now;
    store.SetString(core::keys::DateInitialized, clock.FormatGeneral(now));
}

// The label changes only when this runs, so code that alters the stored coin count has to call it
// again.
void UIManager::UpdateCoinCount() {
    if (auto* text = coins.get()) {
        text->text = std::to_string(settings().GetInt(core::keys::CoinCount, core::defaults::CoinCount));
    }
}

void UIManager::LoadMainMenu() {
    ButtonSound();
    Music();
    engine().LoadScene("MainMenu");
}

void UIManager::LoadCarSelect() {
    ButtonSound();
    Music();
    engine().LoadScene("CarSelect");
}

void UIManager::LoadThemeSelect() {
    ButtonSound();
    Music();
    engine().LoadScene("ThemeSelect");
}

void UIManager::LoadLevelSelect() {
    ButtonSound();
    Music();
    engine().LoadScene("LevelSelect");
}

// The return scene has a key of its own here, so opening the parents page from the minigames page
// overwrites LastScene without losing the way back from the minigames.
void UIManager::LoadMinigamesPage() {
    SendEvent(kFooterButton, "game_icon");
    ButtonSound();
    Music();
    settings().SetString(core::keys::LastSceneMinigames, engine().sceneName());
    engine().LoadScene("MinigamesPage");
}

void UIManager::LoadMinigame(const std::string& name) {
    SendEvent("minigame_selected", name);
    ButtonSound();
    auto& store = settings();
    // The memory game and the car wash share one draw so their backgrounds always go together.
    if (engine().random().Range(0.0f, 2.0f) <= 1.0f) {
        store.SetString(core::keys::RandomBgMemory, "Home");
        store.SetString(core::keys::RandomBgWashing, "Yard");
    } else {
        store.SetString(core::keys::RandomBgMemory, "KidsRoom");
        store.SetString(core::keys::RandomBgWashing, "Park");
    }
    engine().LoadScene(name);
}

// The name is a level number as text, not a scene name: "8" with the theme Beach loads
// "BeachLevel8".
void UIManager::LoadLevel(const std::string& name) {
    SetMultiTouch(true);
    ButtonSound();
    if (auto* sound = core::SoundManager::instance.get()) sound->StopBackgroundMusic();
    const std::string theme = settings().GetString(core::keys::SelectedTheme, core::defaults::SelectedTheme);
    if (name == "8") SendEvent("level8_selected", ThemeAnalyticsValue(theme));
    engine().LoadScene(LevelSceneName(theme, name));
}

// Pages count from 0. Without a paged view the result is also 0, so a save then stores the first
// choice.
int UIManager::ScrollViewPage() const {
    auto* view = engine().FindObjectOfType<platform::PagedScrollView>();
    return view ? view->currentPage() : 0;
}

void UIManager::SaveCarSelection() {
    // Cars are numbered from 1: page 0 is stored as car 1 and reported as "car1".
    const int car = ScrollViewPage() + 1;
    settings().SetInt(core::keys::SelectedCar, car);
    SendEvent("car_selected", "car" + std::to_string(car));
}

// Stores the name and not the page number, because LoadLevel builds scene names from it. Page 1
// stores "Beach" and reports "beach".
void UIManager::SaveThemeSelection() {
    const std::string_view theme = ThemeName(ScrollViewPage());
    settings().SetString(core::keys::SelectedTheme, theme);
    SendEvent("theme_selected", ThemeAnalyticsValue(theme));
}

void UIManager::BackButtonCarSelection() {
    SendEvent("back_button_clicked", "cars_selection_page_back_button");
}

void UIManager::LoadParentsPage() {
    SendEvent(kFooterButton, "info_button");
    ButtonSound();
    settings().SetString(core::keys::LastScene, engine().sceneName());
    Music();
    engine().LoadScene("ParentsPage");
}

// Once the shuffle key exists, counting stops. With 3 visits stored, this one stores 4, and 4 > 3
// sets the key at once.
void UIManager::CountMoreAppsVisit() {
    auto& store = settings();
    if (store.HasKey(core::keys::MoreAppsShuffle)) return;
    const int clicks = store.GetInt(core::keys::MoreAppsClicks, core::defaults::MoreAppsClicks);
    if (clicks > kMoreAppsVisitsBeforeShuffle) {
        store.SetInt(core::keys::MoreAppsShuffle, 1);
        return;
    }
    store.SetInt(core::keys::MoreAppsClicks, clicks + 1);
    if (clicks + 1 > kMoreAppsVisitsBeforeShuffle) store.SetInt(core::keys::MoreAppsShuffle, 1);
}

void UIManager::LoadMoreApps() {
    SendEvent(kFooterButton, "more_apps_button");
    ButtonSound();
    // Counted before the load, because the more-apps page looks for the shuffle key in its Awake;
    // the visit that passes the limit is then already shuffled.
    CountMoreAppsVisit();
    settings().SetString(core::keys::LastScene, engine().sceneName());
    Music();
    engine().LoadScene("MoreApps");
}

void UIManager::LoadDailySpin() {
    settings().SetString(core::keys::LastScene, engine().sceneName());
    ButtonSound();
    Music();
    engine().LoadScene("DailySpin");
}

void UIManager::BackButtonDailySpinClicked() {
    ButtonSound();
    engine().LoadScene(ReturnScene(engine(), core::keys::LastScene, core::defaults::LastScene));
}

void UIManager::BackButtonMinigamesClicked() {
    ButtonSound();
    engine().LoadScene(
        ReturnScene(engine(), core::keys::LastSceneMinigames, core::defaults::LastSceneMinigames));
}

void UIManager::RateApp() {
    SendEvent(kFooterButton, "rate_button");
    ButtonSound();
    engine().Get<platform::Links>().Open(
        settings().GetString(core::keys::RateAppLink, core::defaults::RateAppLink));
}

}  // namespace menus
