#pragma once

#include <array>
#include <string_view>

namespace platform {
class Engine;
}

namespace core {

class PlayTimeCounter;

// The scene that asks for a rest once the day's play has reached the limit a parent set.
inline constexpr std::string_view kRestSceneName = "RestScreen";

// The limits a parent can choose, minutes of play a day; 0 is no limit (the default).
inline constexpr std::array<int, 5> kPlayTimeLimitChoices = {0, 15, 30, 45, 60};
// What a grown-up may add from the rest screen, besides lifting the limit for the rest of the day.
inline constexpr std::array<int, 2> kMoreMinutesChoices = {10, 30};
inline constexpr int kNoLimitToday = -1;

// Adds the counter of today's play to a game; once, before the first scene.
PlayTimeCounter& AddPlayTimeCounter(platform::Engine& engine);

// The stored limit in minutes a day, 0 (no limit) to a day's length: a stored value that makes no
// sense reads as the nearest one that does (a negative one as no limit, text as its number or none).
int PlayTimeLimitMinutes(const platform::Engine& engine);
void SetPlayTimeLimitMinutes(platform::Engine& engine, int minutes);

// Today's play in seconds: the counter's when the game has one, otherwise as stored.
int TodaysPlaySeconds(platform::Engine& engine);

// For every natural break: a completed or end panel, and every hub screen as it opens. When today's
// play has reached the limit (with what a grown-up added today), loads the rest screen (at the end
// of the frame) and returns true; the caller then starts nothing new, such as music.
bool ShowRestScreenIfTimeIsUp(platform::Engine& engine);

// A grown-up let the child play on from the rest screen: `minutes` more from now on, or
// kNoLimitToday. Today's count is kept; what was granted is stored with it and ends with the day.
void GrantMorePlayToday(platform::Engine& engine, int minutes);
// The minutes added to today's limit so far (kNoLimitToday when it is lifted for today).
int TodaysExtraMinutes(const platform::Engine& engine);

}  // namespace core
