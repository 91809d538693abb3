// The analytics events stay on the machine, in one file that a long-loved game must not let grow
// without end.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/services/analytics.h"
#include "temp_dir.h"

namespace {

TEST(AnalyticsFile, EventsAppendAcrossRunsAndAFileThatOutgrewItsLimitStartsAfreshKeepingTheOldOnce) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "analytics.jsonl";
    constexpr std::uintmax_t kKeep = 100;
    for (const char* button : {"play_button", "car_button"}) {
        // The temporary is gone at the end of the statement, so the next pass opens the file anew,
        // as another run would.
        platform::Analytics(file, kKeep).Send("SelectContent", "main_menu", button);
    }
    const std::string twoRuns =
        "{\"event\":\"SelectContent\",\"main_menu\":\"play_button\"}\n"
        "{\"event\":\"SelectContent\",\"main_menu\":\"car_button\"}\n";
    ASSERT_EQ(testing_support::FileText(file), twoRuns) << "still under the limit: appended";

    // The second run found 52 characters, under the limit of 100, and added 51; this one finds
    // 103.
    platform::Analytics third(file, kKeep);
    third.Send("SelectContent", "main_menu", "theme_button");
    EXPECT_EQ(testing_support::FileText(file),
              "{\"event\":\"SelectContent\",\"main_menu\":\"theme_button\"}\n");
    EXPECT_EQ(testing_support::FileText(file.string() + ".old"), twoRuns);
    // Counts what this instance sent, not the events that earlier runs left on disk.
    EXPECT_EQ(third.sent().size(), 1u);
}

}  // namespace
