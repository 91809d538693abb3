#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/services/clock.h"

namespace platform {
class SettingsStore;
class Text;
}  // namespace platform

namespace menus {

class ParentalGate;

// Scene flow of the hub: one sits in every hub scene on the object tagged "UIManager". It does the
// start-up bookkeeping, steps back on the device's back key, and its operations are what the hub's
// buttons call. A hub screen is a natural break of play: once the day's play has reached its limit,
// the screen gives way to the rest screen as it opens.
class UIManager : public platform::Component {
  public:
    static constexpr std::string_view kTag = "UIManager";

    platform::Handle<platform::Text> coins;
    // Optional: the screen's parental gate, which the back key closes while it shows; on the main
    // menu of a game the parents keep open, the back key opens it to ask before quitting.
    platform::Handle<ParentalGate> parentalGate;
    // The moment of the first launch; kept for the whole run.
    static inline std::optional<platform::DateTime> startDate;

    void Awake() override;
    void Start() override;
    void Update() override;

    void UpdateCoinCount();
    void LoadMainMenu();
    void LoadCarSelect();
    void LoadThemeSelect();
    void LoadLevelSelect();
    void LoadMinigamesPage();
    void LoadMinigame(const std::string& name);
    void LoadLevel(const std::string& name);
    void SaveCarSelection();
    void SaveThemeSelection();
    void BackButtonCarSelection();
    void LoadParentsPage();
    void LoadMoreApps();
    void LoadDailySpin();
    void BackButtonDailySpinClicked();
    void BackButtonMinigamesClicked();
    void RateApp();
    void SetStartDate();

  private:
    platform::SettingsStore& settings() const;
    void SendEvent(std::string_view parameter, std::string value) const;
    void ButtonSound() const;
    void Music() const;
    void SetMultiTouch(bool enabled) const;
    void RecordFirstLaunchVersion();
    void CountMoreAppsVisit();
    int ScrollViewPage() const;

    bool restDue_ = false;
};

}  // namespace menus
