/*
 * Builds the main menu and the minigames page, and enters the six hub screens in the scene table.
 * Both builders start from BeginHubScene, which returns the canvas and the UIManager that carries
 * out what the buttons ask for. Play, the minigames and the daily spin call the manager directly.
 * The footer's buttons open the parental gate with a target name instead, and the gate holds the
 * manager's operation under that name.
 */
#include "menus/scenes/hub_scenes.h"

#include "menus/flow/back_button_minigames.h"
#include "menus/flow/ui_manager.h"
#include "menus/parents/parental_gate.h"
#include "menus/scenes/parental_gate_panel.h"
#include "menus/scenes/widgets.h"
#include "platform/scene/scene_table.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"

namespace menus {

namespace {

constexpr float kFooterSize = 180;
// What the rate star's gate leads to: this game's page in the store.
constexpr const char* kStorePageTarget = "StorePage";
// The four games' tiles, top row below the coin badge at every screen shape.
constexpr float kMinigameSize = 400;

}  // namespace

void BuildMainMenu(platform::Engine& engine) {
    auto [canvas, manager] = BeginHubScene(engine, "UI/MenuBackground");
    AddImage(canvas, "Logo", "UI/Logo", {960, 760}, {900, 500})
        .GetComponent<platform::Image>()
        ->raycastTarget = false;
    // The big row stands clear above the footer at every screen shape.
    AddManagerButton(canvas, "Play", "UI/Buttons/Play", {960, 330}, 360, manager, &UIManager::LoadCarSelect)
        .preferredFocus = true;
    AddManagerButton(canvas, "Minigames", "UI/Buttons/Minigames", {470, 330}, 260, manager,
                     &UIManager::LoadMinigamesPage);
    AddManagerButton(canvas, "DailySpin", "UI/Buttons/DailySpin", {1450, 330}, 260, manager,
                     &UIManager::LoadDailySpin);
    AddCoinBadge(canvas, manager, kBadgeCentre);

    // Each way out of the child's part of the game passes the grown-ups' gate first. The footer keeps
    // to its corners, so its buttons never close up on a narrow screen.
    struct GatedButton {
        const char* name;
        const char* sprite;
        platform::Vector2 centre;
        platform::Vector2 corner;
        const char* target;
        void (UIManager::*operation)();
    };
    // The last two share the bottom-right corner: their centres are 200 apart and each is 180
    // wide, so 20 stays free between them at every screen shape.
    constexpr GatedButton kGated[] = {
        {"Parents", "UI/Buttons/Parents", {130, 110}, {0, 0}, "ParentsPage", &UIManager::LoadParentsPage},
        {"MoreApps", "UI/Buttons/MoreApps", {1590, 110}, {1, 0}, "MoreApps", &UIManager::LoadMoreApps},
        {"Rate", "UI/Buttons/Rate", {1790, 110}, {1, 0}, kStorePageTarget, &UIManager::RateApp},
    };
    // The gate has to exist before the footer, since each gated button is tied to it as it is
    // made.
    ParentalGate& gate = AddParentalGatePanel(canvas);
    for (const GatedButton& gated : kGated) {
        // The key must be the same string the button hands to the gate. "Rate", for example, asks
        // for "StorePage", and that entry holds RateApp.
        gate.targets[gated.target] = Calls(manager, gated.operation);
        auto& button =
            AddGatedButton(canvas, gated.name, gated.sprite, gated.centre, kFooterSize, gate, gated.target);
        PinToCorner(button.gameObject(), gated.corner, gated.centre, {kFooterSize, kFooterSize});
    }
    // The footer's buttons were added after the gate and would be drawn over its dimmed screen if
    // it were not moved to the end.
    gate.transform().SetAsLastSibling();
    manager.parentalGate = gate;
}

void BuildMinigamesPage(platform::Engine& engine) {
    auto [canvas, manager] = BeginHubScene(engine, "UI/MenuBackground");
    struct Game {
        const char* name;
        const char* sprite;
        const char* scene;
        platform::Vector2 centre;
    };
    // Centres lie 520 apart across and 420 apart upwards, so tiles of 400 leave gaps of 120 and
    // 20.
    constexpr Game kGames[] = {
        {"Race", "UI/Minigames/Race", "RaceScene", {700, 705}},
        {"Run", "UI/Minigames/Run", "RunScene", {1220, 705}},
        {"Wash", "UI/Minigames/Wash", "WashingScene", {700, 285}},
        {"Memory", "UI/Minigames/Memory", "MemoryScene", {1220, 285}},
    };
    for (const Game& game : kGames) {
        // The callback keeps its own copy of the scene name and looks the manager up at each tap,
        // doing nothing once it is gone.
        AddButton(canvas, game.name, game.sprite, game.centre, kMinigameSize,
                  [target = platform::Handle<UIManager>(manager), scene = std::string(game.scene)] {
                      if (auto* m = target.get()) m->LoadMinigame(scene);
                  });
    }
    auto& back = AddManagerButton(canvas, "Back", "UI/Buttons/Back", kBackCentre, kBackSize, manager,
                                  &UIManager::BackButtonMinigamesClicked);
    back.gameObject().AddComponent<BackButtonMinigames>().homeSprite = "UI/Buttons/Home";
    AddCoinBadge(canvas, manager, kBadgeCentre);
}

// A new screen goes at the end: one put among the first four would shift the build indices the
// back key steps through.
void AddHubScenes(platform::SceneTable& table) {
    table.Add("MainMenu", BuildMainMenu);
    table.Add("CarSelect", BuildCarSelect);
    table.Add("ThemeSelect", BuildThemeSelect);
    table.Add("LevelSelect", BuildLevelSelect);
    table.Add("MinigamesPage", BuildMinigamesPage);
    table.Add("DailySpin", BuildDailySpin);
}

}  // namespace menus
