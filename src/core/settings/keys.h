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

// Every key, for code and tests that walk the whole table.
inline constexpr std::array kAllKeys = {
    CoinCount,          SelectedCar,     SelectedTheme,   SpinWheelUsed,     OldCarSelected, LastScene,
    LastSceneMinigames, RandomBgMemory,  RandomBgWashing, LastCarSpawned,    CurrPageNumber, CurrThemeNumber,
    SpinWheelDate,      DateInitialized, VersionSaved,    PriceCheckVersion, MoreAppsClicks, MoreAppsShuffle,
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

}  // namespace core::defaults
