/*
 * Reads the table of promoted games from a JSON asset and builds store links from package ids.
 * LoadPromotedApps checks the file as a whole, then passes each entry to ReadEntry, whose returned
 * text is empty for a good entry and otherwise completes the log line. The same id check serves
 * the table and other callers.
 */
#include "menus/more_apps/promoted_apps.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/settings/keys.h"
#include "platform/base/log.h"
#include "platform/scene/resources.h"
#include "platform/store/settings_store.h"

namespace menus {

namespace {

constexpr const char* kFolder = "menus";
constexpr const char* kFile = "more_apps.json";

// Plain ASCII ranges, so accented letters and other non-ASCII bytes are refused whatever the
// locale.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The entry, or a description of what is wrong with it.
std::string ReadEntry(const nlohmann::json& entry, PromotedApp& app) {
    // Presence is tested before the lookup, because a const JSON object must not be indexed with a
    // missing key. An entry that is no object contains nothing and is reported as lacking "name".
    for (const char* field : {"name", "androidPackage", "iosLink", "picture"}) {
        if (!entry.contains(field) || !entry[field].is_string())
            return std::string("has no text \"") + field + "\"";
    }
    app.name = entry["name"];
    app.androidPackage = entry["androidPackage"];
    app.iosLink = entry["iosLink"];
    app.picture = entry["picture"];
    if (!IsPackageId(app.androidPackage)) return "has \"" + app.androidPackage + "\", which is no package id";
    if (app.picture.empty() || app.picture.find('/') != std::string::npos)
        return "has the picture \"" + app.picture + "\", which is no plain name";
    return {};
}

}  // namespace

// One pass, with `partStart` true while the next character must open a part. "org.example.game"
// counts 3 parts and passes; "game" has only 1, "a..b" fails at the second dot, and "a.b." or an
// empty text ends with `partStart` still true.
bool IsPackageId(std::string_view text) {
    int parts = 0;
    bool partStart = true;
    for (char c : text) {
        if (c == '.') {
            if (partStart) return false;
            partStart = true;
            continue;
        }
        if (partStart ? !IsLetter(c) : !(IsLetter(c) || IsDigit(c) || c == '_')) return false;
        if (partStart) ++parts;
        partStart = false;
    }
    return !partStart && parts >= 2;
}

std::string StoreDetailsLink(const platform::SettingsStore& store, std::string_view packageId) {
    // The id is joined on directly, so the stored prefix must end just where the id begins.
    return store.GetString(core::keys::StoreDetailsLink, core::defaults::StoreDetailsLink) +
           std::string(packageId);
}

std::vector<PromotedApp> LoadPromotedApps(const platform::Resources& resources) {
    std::vector<PromotedApp> apps;
    const auto path = resources.FindAsset(kFolder, kFile);
    std::ifstream in;
    if (path) in.open(*path, std::ios::binary);
    if (!in) {
        platform::log::Writef("More apps: \"{}/{}\" is missing or unreadable; the page stays empty", kFolder,
                              kFile);
        return apps;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.contains("apps") || !root["apps"].is_array()) {
        platform::log::Writef(
            "More apps: \"{}/{}\" is not a JSON object with a list \"apps\"; the page stays empty", kFolder,
            kFile);
        return apps;
    }
    for (std::size_t i = 0; i < root["apps"].size(); ++i) {
        // A fresh record for each entry: ReadEntry may fill it before finding a fault, and it is
        // then dropped whole.
        PromotedApp app;
        const std::string fault = ReadEntry(root["apps"][i], app);
        if (!fault.empty()) {
            platform::log::Writef("More apps: entry {} of \"{}/{}\" {}; left out", i + 1, kFolder, kFile,
                                  fault);
            continue;
        }
        apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace menus
