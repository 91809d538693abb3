#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Every key the game keeps in the settings store, and the default a read of it uses where that
// default is fixed. Keys whose absence means something (tested with HasKey) have no default.
namespace core::keys {

inline constexpr std::string_view CoinCount = "CoinCount";
inline constexpr std::string_view SelectedCar = "SelectedCar";
inline constexpr std::string_view SelectedTheme = "SelectedTheme";
inline constexpr std::string_view SpinWheelUsed = "SpinWheelUsed";
inline constexpr std::string_view OldCarSelected = "OldCarSelected";
inline constexpr std::string_view LastScene = "LastScene";
inline constexpr std::string_view LastSceneMinigames = "LastSceneMinigames";
inline constexpr std::string_view RandomBgMemory = "RandomBgMemory";
inline constexpr std::string_view RandomBgWashing = "RandomBgWashing";
inline constexpr std::string_view LastCarSpawned = "LastCarSpawned";
inline constexpr std::string_view CurrPageNumber = "CurrPageNumber";
inline constexpr std::string_view CurrThemeNumber = "CurrThemeNumber";
inline constexpr std::string_view SpinWheelDate = "SpinWheelDate";
inline constexpr std::string_view DateInitialized = "DateInitialized";
inline constexpr std::string_view VersionSaved = "VersionSaved";
inline constexpr std::string_view PriceCheckVersion = "PriceCheckVersion";
inline constexpr std::string_view MoreAppsClicks = "MoreAppsClicks";
inline constexpr std::string_view MoreAppsShuffle = "MoreAppsShuffle";

// The parents' switches and the daily play-time limit (minutes a day; 0 is no limit), with today's
// count of play in seconds, the minutes a grown-up added to today's limit on the rest screen (-1: no
// limit today), and the local date ("2024-03-05") both belong to.
inline constexpr std::string_view MusicOn = "MusicOn";
inline constexpr std::string_view SoundEffectsOn = "SoundEffectsOn";
inline constexpr std::string_view PlayTimeLimitMinutes = "PlayTimeLimitMinutes";
inline constexpr std::string_view PlayTimeTodaySeconds = "PlayTimeTodaySeconds";
inline constexpr std::string_view PlayTimeExtraMinutes = "PlayTimeExtraMinutes";
inline constexpr std::string_view PlayTimeDate = "PlayTimeDate";
// On a desktop, whether the window's close, its full-screen key and the main menu's back key ask
// the grown-ups' question first (0 or 1).
inline constexpr std::string_view KeepGameOpen = "KeepGameOpen";
// The parental gate's wrong answers in a row since its last right one, and how many seconds of the
// wait they brought were still to run when the gate's screen last closed.
inline constexpr std::string_view ParentalGateWrongAnswers = "ParentalGateWrongAnswers";
inline constexpr std::string_view ParentalGateWaitSeconds = "ParentalGateWaitSeconds";
// The language a parent chose for the grown-ups' pages ("de", "pt_BR"; absent or "" follows the
// system's).
inline constexpr std::string_view Language = "Language";

// Outside links, kept as settings so a release can name the real pages without a new build. Every
// one goes through the link opener, which lets only web, store and mail addresses out.
inline constexpr std::string_view RateAppLink = "RateAppLink";            // this game's store page
inline constexpr std::string_view StoreDetailsLink = "StoreDetailsLink";  // + a package id
inline constexpr std::string_view StoreSearchLink = "StoreSearchLink";    // the maker's games
inline constexpr std::string_view IosDeveloperLink = "IosDeveloperLink";  // the maker's iOS page
inline constexpr std::string_view FacebookAppLink = "FacebookAppLink";    // page in the app
inline constexpr std::string_view FacebookWebLink = "FacebookWebLink";    // page on the web site
inline constexpr std::string_view MailLink = "MailLink";                  // mail to the maker

// Every key, for code and tests that walk the whole table.
inline constexpr std::array kAllKeys = {
    CoinCount,          SelectedCar,     SelectedTheme,   SpinWheelUsed,     OldCarSelected, LastScene,
    LastSceneMinigames, RandomBgMemory,  RandomBgWashing, LastCarSpawned,    CurrPageNumber, CurrThemeNumber,
    SpinWheelDate,      DateInitialized, VersionSaved,    PriceCheckVersion, MoreAppsClicks, MoreAppsShuffle,
    MusicOn,            SoundEffectsOn,  PlayTimeLimitMinutes, PlayTimeTodaySeconds, PlayTimeDate, Language, RateAppLink,
    StoreDetailsLink,   StoreSearchLink, IosDeveloperLink,     FacebookAppLink,      FacebookWebLink, MailLink,
    PlayTimeExtraMinutes, KeepGameOpen, ParentalGateWrongAnswers, ParentalGateWaitSeconds,
};

}  // namespace core::keys

// CurrThemeNumber's default is the theme screen's authored starting page; LastSceneMinigames reads
// "CarSelect" where the minigames page picks its back-button icon.
namespace core::defaults {

inline constexpr std::int32_t CoinCount = 0;
inline constexpr std::int32_t SelectedCar = 1;
inline constexpr std::string_view SelectedTheme = "";
inline constexpr std::int32_t SpinWheelUsed = 0;
inline constexpr std::string_view OldCarSelected = "";
inline constexpr std::string_view LastScene = "ThemeSelect";
inline constexpr std::string_view LastSceneMinigames = "ThemeSelect";
inline constexpr std::string_view LastSceneMinigamesIcon = "CarSelect";
inline constexpr std::string_view RandomBgMemory = "Home";
inline constexpr std::string_view RandomBgWashing = "Yard";
inline constexpr std::int32_t LastCarSpawned = -1;
inline constexpr std::int32_t CurrPageNumber = 0;
inline constexpr std::int32_t VersionSaved = 0;
inline constexpr std::int32_t MoreAppsClicks = 0;
inline constexpr std::int32_t MusicOn = 1;
inline constexpr std::int32_t SoundEffectsOn = 1;
inline constexpr std::int32_t PlayTimeLimitMinutes = 0;
inline constexpr std::int32_t PlayTimeTodaySeconds = 0;
inline constexpr std::int32_t PlayTimeExtraMinutes = 0;
inline constexpr std::int32_t KeepGameOpen = 0;

// Placeholders on example.org until the game is published; none of them is a real address.
inline constexpr std::string_view RateAppLink =
    "https://example.org/store/apps/details?id=org.example.hillhop";
inline constexpr std::string_view StoreDetailsLink = "https://example.org/store/apps/details?id=";
inline constexpr std::string_view StoreSearchLink = "https://example.org/store/search?q=pub:Example%20Studio";
inline constexpr std::string_view IosDeveloperLink = "https://example.org/app-store/developer/id0000000000";
// The social network's app answers its own web addresses, and the link opener lets only web, store
// and mail addresses out, so the page in the app is named by its web address with the page's id.
inline constexpr std::string_view FacebookAppLink = "https://example.org/social/page/000000000000000";
inline constexpr std::string_view FacebookWebLink = "https://example.org/social/example-studio";
inline constexpr std::string_view MailLink = "mailto:hello@example.org?subject=Hi!&body=";

}  // namespace core::defaults
