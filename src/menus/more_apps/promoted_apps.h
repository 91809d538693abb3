#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Resources;
class SettingsStore;
}  // namespace platform

namespace menus {

// One of the maker's other games on the more-apps page.
struct PromotedApp {
    std::string name;            // shown under its tile, for the grown-up looking
    std::string androidPackage;  // its store page is the details link for this id
    std::string iosLink;         // its page in the iOS store, for a build for that store
    std::string picture;         // the tile's sprite, "UI/MoreApps/<picture>"
};

// The table in assets/menus/more_apps.json, in the order shown. A missing or broken file gives an
// empty table and a broken entry is left out, each with one log line naming the file and the fault.
std::vector<PromotedApp> LoadPromotedApps(const platform::Resources& resources);

// Whether a text is a store package id ("org.example.game"): dotted names of letters, digits and
// underscores, each starting with a letter. Anything else could change what the store link says.
bool IsPackageId(std::string_view text);

// The store's details page of a package: the stored link prefix followed by the id.
std::string StoreDetailsLink(const platform::SettingsStore& store, std::string_view packageId);

}  // namespace menus
