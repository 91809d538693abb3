#pragma once

namespace platform {
class Engine;
}

namespace core {

// Today's count as the settings store holds it: 0 when the stored count belongs to another day.
int StoredTodaySeconds(const platform::Engine& engine);
// Stores a count for today, with today's local date.
void StoreTodaySeconds(platform::Engine& engine, int seconds);

}  // namespace core
