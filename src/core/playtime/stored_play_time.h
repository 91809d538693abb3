#pragma once

namespace platform {
class Engine;
}

namespace core {

inline constexpr int kSecondsInADay = 24 * 60 * 60;
inline constexpr int kMinutesInADay = 24 * 60;

// Today's count as the settings store holds it: 0 when the stored count belongs to another day, and
// always within a day's length, whatever the file holds.
int StoredTodaySeconds(const platform::Engine& engine);
// Stores a count for today, with today's local date; a new day also starts without extra minutes.
void StoreTodaySeconds(platform::Engine& engine, int seconds);

// The minutes a grown-up added to today's limit (kNoLimitToday: none today), 0 on another day.
int StoredTodayExtraMinutes(const platform::Engine& engine);
void StoreTodayExtraMinutes(platform::Engine& engine, int minutes);

}  // namespace core
