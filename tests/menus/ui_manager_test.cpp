/*
 * Exercises what the hub screens have in common: records made at the first start, the back key,
 * launches of levels and minigames, the store link and the menu music. A test prepares the
 * settings, opens a scene, calls its manager or presses back, and then reads settings, events, log
 * or scene name. A scene change asked of the manager is carried out in a later frame, so a frame
 * is stepped before the new scene is checked. The settings last through a whole test, which makes
 * the order of steps and cases matter.
 */
#include <optional>

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "hub_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/services/clock.h"
#include "platform/services/links.h"
#include "platform/ui/text.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

TEST_F(HubTest, FreshInstallRecordsTheApplicationVersionOnceAndASecondStartKeepsIt) {
    // Set to a value the hub would not choose, so the 60 below must come from opening the scene.
    t->app().SetTargetFrameRate(0);
    Open("MainMenu");
    EXPECT_EQ(t->app().targetFrameRate(), 60);
    EXPECT_EQ(settings().GetString(keys::PriceCheckVersion), t->app().version());
    EXPECT_EQ(settings().GetInt(keys::VersionSaved, 0), 1);

    // Coins earned since would make an unrecorded install read as an old one.
    settings().SetInt(keys::CoinCount, 40);
    Open("MainMenu");
    EXPECT_EQ(settings().GetString(keys::PriceCheckVersion), t->app().version());
    EXPECT_EQ(settings().GetInt(keys::VersionSaved, 0), 1);
}

TEST_F(HubTest, AnInstallWithCoinsButNoRecordedVersionIsTheOldestVersion) {
    // Coins without a saved version mean the game was played before versions were recorded, so
    // "1.0" is stored and not the running version.
    settings().SetInt(keys::CoinCount, 120);
    Open("MainMenu");
    EXPECT_EQ(settings().GetString(keys::PriceCheckVersion), "1.0");
    EXPECT_EQ(settings().GetInt(keys::VersionSaved, 0), 1);
}

TEST_F(HubTest, OnlyTheFirstScreenRecordsTheVersion) {
    // The record is made by the main menu; a hub scene opened without it must leave both keys
    // absent.
    Open("CarSelect");
    EXPECT_FALSE(settings().HasKey(keys::VersionSaved));
    EXPECT_FALSE(settings().HasKey(keys::PriceCheckVersion));
}

TEST_F(HubTest, EveryHubSceneEndsASpinRideAndTakesOneTouchAtATime) {
    for (const char* scene :
         {"MainMenu", "CarSelect", "ThemeSelect", "LevelSelect", "MinigamesPage", "DailySpin"}) {
        // Both values are set to the opposite of what is expected before each scene. Otherwise the
        // first scene's work would let the later ones pass without doing anything.
        settings().SetInt(keys::SpinWheelUsed, 1);
        input->SetMultiTouchEnabled(true);
        Open(scene);
        EXPECT_EQ(settings().GetInt(keys::SpinWheelUsed, -1), 0) << scene;
        EXPECT_FALSE(input->multiTouchEnabled()) << scene;
    }
}

TEST_F(HubTest, HubScenesAfterTheFirstLoadTheSavedProgress) {
    core::UserData::Create();
    core::UserData::UnlockLevel("Beach", 2);
    // With the copy in memory gone, the level's status can only be read from the saved file.
    core::UserData::ResetForTests();
    Open("ThemeSelect");
    ASSERT_TRUE(core::UserData::instance);
    EXPECT_EQ(core::UserData::GetLevelStatus("Beach", 2), 1);
}

TEST_F(HubTest, TheBackKeyStepsBackByBuildIndex) {
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case& c : {Case{"CarSelect", "MainMenu"}, Case{"ThemeSelect", "CarSelect"},
                          Case{"LevelSelect", "ThemeSelect"}}) {
        Open(c.from);
        // Button sounds add up over the loop, so each case compares with its own starting count.
        const std::size_t before = ButtonSounds();
        PressBack();
        EXPECT_EQ(t->sceneName(), c.to) << c.from;
        EXPECT_EQ(ButtonSounds() - before, 1u) << c.from;
    }
    // The first case arrives on the main menu by the back key, and that same press must not go on
    // to quit the game.
    EXPECT_FALSE(t->app().quitRequested());
}

TEST_F(HubTest, TheBackKeyOnTheMainMenuQuits) {
    Open("MainMenu");
    PressBack();
    EXPECT_TRUE(t->app().quitRequested());
    // Quitting is only a request here: the flag is set and the scene stays.
    EXPECT_EQ(t->sceneName(), "MainMenu");
    EXPECT_EQ(ButtonSounds(), 1u);
}

TEST_F(HubTest, TheBackKeyOnTheSpinWheelReturnsWhereItWasOpenedWithTwoButtonSounds) {
    Open("CarSelect");
    // The manager stores the scene it is called from in LastScene, and the back key follows that
    // value.
    manager().LoadDailySpin();
    t.StepFrames(1);
    ASSERT_EQ(t->sceneName(), "DailySpin");
    EXPECT_EQ(settings().GetString(keys::LastScene), "CarSelect");
    // Counted after the page has opened, so a sound made by opening it is left out.
    const std::size_t before = ButtonSounds();
    PressBack();
    EXPECT_EQ(t->sceneName(), "CarSelect");
    // Other hub screens give one button sound for the back key; this page gives two, and the test
    // holds it to that.
    EXPECT_EQ(ButtonSounds() - before, 2u);
}

TEST_F(HubTest, WithoutAStoredSceneTheSpinWheelAndMinigamesBackKeysLeadToTheThemes) {
    // The scenes are opened by name and not through the manager, so no scene to return to has been
    // stored and the fallback is used.
    for (const char* scene : {"DailySpin", "MinigamesPage"}) {
        Open(scene);
        PressBack();
        EXPECT_EQ(t->sceneName(), "ThemeSelect") << scene;
    }
}

TEST_F(HubTest, TheBackKeyOnTheMinigamesPageReturnsWhereItWasOpenedWithTwoButtonSounds) {
    Open("LevelSelect");
    manager().LoadMinigamesPage();
    t.StepFrames(1);
    ASSERT_EQ(t->sceneName(), "MinigamesPage");
    EXPECT_EQ(analytics().sent().back(),
              (platform::AnalyticsEvent{"SelectContent", "footer_button_clicked", "game_icon"}));
    const std::size_t before = ButtonSounds();
    PressBack();
    EXPECT_EQ(t->sceneName(), "LevelSelect");
    EXPECT_EQ(ButtonSounds() - before, 2u);
}

TEST_F(HubTest, EveryMinigameLaunchWritesOneOfTheTwoBackgroundPairs) {
    Open("MinigamesPage");
    bool sawHome = false, sawKidsRoom = false;
    // If both pairs are equally likely, 40 launches miss one of them about twice in 2^40 runs, so
    // the two flags can be required without fixing the random numbers. No frame is stepped inside
    // the loop, which keeps the page and its manager in place for the next launch.
    for (int launch = 0; launch < 40; ++launch) {
        // Cleared before each launch, so one that writes nothing fails instead of passing on the
        // values of the launch before.
        settings().SetString(keys::RandomBgMemory, "none");
        settings().SetString(keys::RandomBgWashing, "none");
        manager().LoadMinigame(launch % 2 ? "RaceScene" : "MemoryScene");
        const std::string memory = settings().GetString(keys::RandomBgMemory);
        const std::string washing = settings().GetString(keys::RandomBgWashing);
        if (memory == "Home") {
            EXPECT_EQ(washing, "Yard");
            sawHome = true;
        } else {
            EXPECT_EQ(memory, "KidsRoom");
            EXPECT_EQ(washing, "Park");
            sawKidsRoom = true;
        }
    }
    EXPECT_TRUE(sawHome);
    EXPECT_TRUE(sawKidsRoom);
    // The last launch has the odd index 39 and therefore opens RaceScene.
    EXPECT_EQ(analytics().sent().back(),
              (platform::AnalyticsEvent{"SelectContent", "minigame_selected", "RaceScene"}));
}

TEST_F(HubTest, AMinigameNotBuiltYetLeavesThePageInPlace) {
    Open("MinigamesPage");
    manager().LoadMinigame("WashingScene");
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "MinigamesPage");
    // The failed launch must leave exactly one message, the only trace of why nothing happened.
    EXPECT_EQ(t.log().Matching("\"WashingScene\" is not in the scene table").size(), 1u);
}

TEST_F(HubTest, LevelEightSendsItsEventWithTheThemeAndOtherLevelsSendNone) {
    settings().SetString(keys::SelectedTheme, "KidsRoom");
    Open("LevelSelect");
    // Drops whatever opening the screen may have sent, so the list speaks for LoadLevel() alone.
    analytics().ClearSent();
    manager().LoadLevel("1");
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "KidsRoomLevel1");
    EXPECT_TRUE(analytics().sent().empty());
    // The hub screens limit input to one touch; a level has to get multi-touch back.
    EXPECT_TRUE(input->multiTouchEnabled());

    Open("LevelSelect");
    manager().LoadLevel("8");
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "KidsRoomLevel8");
    // The list was not cleared again, so this also shows that reopening the level screen sent
    // nothing.
    ASSERT_EQ(analytics().sent().size(), 1u);
    EXPECT_EQ(analytics().sent()[0],
              (platform::AnalyticsEvent{"SelectContent", "level8_selected", "kids_room"}));
}

TEST_F(HubTest, TheMoreAppsPageIsShuffledFromTheFourthVisitOn) {
    Open("MainMenu");
    // The first three visits only raise the count; the fourth raises it to 4 and adds the shuffle
    // key.
    for (int visit = 1; visit <= 3; ++visit) {
        manager().LoadMoreApps();
        EXPECT_EQ(settings().GetInt(keys::MoreAppsClicks, 0), visit);
        EXPECT_FALSE(settings().HasKey(keys::MoreAppsShuffle)) << visit;
    }
    manager().LoadMoreApps();
    EXPECT_EQ(settings().GetInt(keys::MoreAppsClicks, 0), 4);
    EXPECT_TRUE(settings().HasKey(keys::MoreAppsShuffle));
    // With the shuffle key present the count is left alone: a 2 put back by hand is still 2 after
    // another visit.
    settings().SetInt(keys::MoreAppsClicks, 2);
    manager().LoadMoreApps();
    EXPECT_EQ(settings().GetInt(keys::MoreAppsClicks, 0), 2);
    EXPECT_EQ(settings().GetString(keys::LastScene), "MainMenu");
    EXPECT_EQ(analytics().sent().back(),
              (platform::AnalyticsEvent{"SelectContent", "footer_button_clicked", "more_apps_button"}));
}

TEST_F(HubTest, ACountAlreadyPastThreeOnlySetsTheFlag) {
    // A count of 7 without the shuffle key is past the threshold, so the visit adds the key but
    // does not count on to 8.
    settings().SetInt(keys::MoreAppsClicks, 7);
    Open("MainMenu");
    manager().LoadMoreApps();
    EXPECT_EQ(settings().GetInt(keys::MoreAppsClicks, 0), 7);
    EXPECT_TRUE(settings().HasKey(keys::MoreAppsShuffle));
}

TEST_F(HubTest, RateOpensTheStoreLinkKeptInTheSettings) {
    Open("MainMenu");
    // No link is stored yet, so this call falls back to the default. Each call reads the setting
    // anew, which lets the next two use other links without reopening the scene.
    manager().RateApp();
    settings().SetString(keys::RateAppLink, "https://example.org/store/hillhop");
    manager().RateApp();
    settings().SetString(keys::RateAppLink, "market://details?id=org.example.hillhop");
    manager().RateApp();
    const auto& opened = t->Get<platform::Links>().opened();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], core::defaults::RateAppLink);
    EXPECT_EQ(opened[1], "https://example.org/store/hillhop");
    EXPECT_EQ(opened[2], "market://details?id=org.example.hillhop");
    EXPECT_EQ(analytics().sent().back(),
              (platform::AnalyticsEvent{"SelectContent", "footer_button_clicked", "rate_button"}));
}

TEST_F(HubTest, AStoredLinkThatIsNoWebPageIsRefused) {
    Open("MainMenu");
    // The links fail in different ways: a file scheme, a bare path, an address with no host, a
    // space inside and a script scheme.
    for (const char* link : {"file:///etc/passwd", "/usr/bin/xterm", "https://", "https://example.org/a b",
                             "javascript:alert(1)"}) {
        settings().SetString(keys::RateAppLink, link);
        // The log keeps the earlier refusals, so each link has to add exactly one to the count.
        const std::size_t refusedBefore = t.log().Matching("Link refused").size();
        manager().RateApp();
        EXPECT_EQ(t.log().Matching("Link refused").size(), refusedBefore + 1) << link;
    }
    EXPECT_TRUE(t->Get<platform::Links>().opened().empty());
}

TEST_F(HubTest, TheFirstStartStoresTheStartDateAndLaterStartsReadIt) {
    Open("MainMenu");
    ASSERT_TRUE(menus::UIManager::startDate);
    const std::string stored = settings().GetString(keys::DateInitialized);
    // The stored text must be readable by the same clock, or the next start would replace the
    // date.
    ASSERT_TRUE(t->Get<platform::Clock>().ParseGeneral(stored));

    const auto earlier = platform::Clock::LocalTime(2024, 3, 5, 9, 30, 0);
    settings().SetString(keys::DateInitialized, t->Get<platform::Clock>().FormatGeneral(earlier));
    // Another hub scene is enough to read the stored date, and it overwrites the value the main
    // menu left in the static startDate.
    Open("CarSelect");
    EXPECT_EQ(*menus::UIManager::startDate, earlier);
}

TEST_F(HubTest, AStartDateThatNoLongerParsesIsReplacedByNow) {
    settings().SetString(keys::DateInitialized, "31/31/31 ??");
    // The two seconds of margin let a stored date without fractions of a second still pass.
    const auto before = t->Get<platform::Clock>().Now() - std::chrono::seconds(2);
    Open("MainMenu");
    ASSERT_TRUE(menus::UIManager::startDate);
    EXPECT_GE(*menus::UIManager::startDate, before);
    const auto stored = t->Get<platform::Clock>().ParseGeneral(settings().GetString(keys::DateInitialized));
    ASSERT_TRUE(stored);
    EXPECT_GE(*stored, before);
    // The unreadable text is named once in the log before it is replaced.
    EXPECT_EQ(t.log().Matching("31/31/31").size(), 1u);
}

TEST_F(HubTest, TheMenuMusicStartsOnceAndPlaysOnThroughTheHubButStopsForALevel) {
    Open("MainMenu");
    manager().LoadCarSelect();
    t.StepFrames(1);
    manager().LoadThemeSelect();
    t.StepFrames(2);
    EXPECT_EQ(audio->recorder()->PlaysOf("menu_music").size(), 1u);
    // The sound manager lives on through scene changes; a second one would start the music again
    // over the first.
    EXPECT_EQ(t->FindObjectsOfType<core::SoundManager>().size(), 1u);
    settings().SetString(keys::SelectedTheme, "Beach");
    manager().LoadLevel("3");
    t.StepFrames(1);
    EXPECT_EQ(t->sceneName(), "BeachLevel3");
    EXPECT_FALSE(core::SoundManager::instance->backgroundMusicPlayer->isPlaying());
}

TEST_F(HubTest, TheCoinBadgeShowsTheStoredCoins) {
    settings().SetInt(keys::CoinCount, 42);
    Open("MainMenu");
    ASSERT_TRUE(manager().coins);
    EXPECT_EQ(manager().coins->text, "42");
}

TEST_F(HubTest, TheMinigamesBackButtonShowsAHomeWhenItLeadsToTheCars) {
    struct Case {
        std::optional<std::string> stored;
        const char* sprite;
    };
    // The absent case has to come first: the loop writes the key but does not remove it, so after
    // "CarSelect" is stored the setting can no longer be missing. A missing value leads to the
    // same home picture as the car screen.
    for (const Case& c : {Case{std::nullopt, "UI/Buttons/Home"}, Case{"CarSelect", "UI/Buttons/Home"},
                          Case{"ThemeSelect", "UI/Buttons/Back"}}) {
        if (c.stored) settings().SetString(keys::LastSceneMinigames, *c.stored);
        Open("MinigamesPage");
        platform::SceneObject* back = t->Find("Back");
        ASSERT_TRUE(back);
        EXPECT_EQ(SpriteOf(*back), c.sprite) << c.stored.value_or("absent");
    }
}

}  // namespace
