#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Text;
class Toggle;
}  // namespace platform

namespace menus {

// "Played today: 12 minutes", for the grown-ups.
std::string PlayedTodayText(int minutes);

// The daily play-time limit on the parents' page: one toggle per choice of core::kPlayTimeLimitChoices
// (in that order; the one stored is on), and today's play so far.
class PlayTimeControls : public platform::Component {
  public:
    static constexpr float kRefreshSeconds = 5;

    std::vector<platform::Handle<platform::Toggle>> choices;
    platform::Handle<platform::Text> playedToday;

    void Awake() override;
    void OnEnable() override;

    void ShowPlayedToday();

  private:
    void Choose(int minutes);
    platform::Routine KeepPlayedTodayShown();
};

}  // namespace menus
