#include "menus/scenes/parents_page_sections.h"

#include <array>
#include <string>
#include <string_view>

#include "core/playtime/play_time.h"
#include "menus/more_apps/new_game_button.h"
#include "menus/parents/keep_game_open.h"
#include "menus/parents/parents_page_manager.h"
#include "menus/parents/play_time_controls.h"
#include "menus/parents/sound_switch_controls.h"
#include "menus/scenes/widgets.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

// The section card's face spans about 50 to 660 from its bottom.
constexpr platform::Vector2 kHeadingCentre{kSectionSize.x / 2, 615};
constexpr float kHeadingSize = 60;
constexpr float kBodySize = 38;
constexpr platform::Vector2 kLinkSize{420, 160};
constexpr platform::Vector2 kSwitchSize{260, 160};
constexpr platform::Vector2 kChoiceSize{220, 160};
// The newest of the maker's games, shown beside the links.
constexpr std::string_view kNewestGamePackage = "org.example.skykites";

void AddHeading(platform::SceneObject& section, std::string_view heading) {
    AddText(section, "Heading", kHeadingCentre, {1200, 90}, kHeadingSize, kSectionSize).text = heading;
}

platform::Text& AddBody(platform::SceneObject& section, std::string_view name, platform::Vector2 centre,
                        platform::Vector2 size, std::string_view body) {
    auto& text = AddText(section, name, centre, size, kBodySize, kSectionSize);
    text.text = body;
    return text;
}

}  // namespace

void FillAboutSection(platform::SceneObject& section, ParentsPageManager& page) {
    AddHeading(section, "Hillhop");
    AddBody(section, "Description", {kSectionSize.x / 2, 485}, {1240, 130},
            "A driving game for children of 2 to 6: no reading, no advertising, no purchases. Version " +
                section.engine().app().version() + ".");
    struct Link {
        const char* name;
        const char* label;
        void (ParentsPageManager::*operation)();
    };
    constexpr Link kLinks[] = {
        {"RateApp", "Rate Hillhop", &ParentsPageManager::RateApp},
        {"SendMail", "Write to us", &ParentsPageManager::SendMail},
        {"LikeOnFacebook", "Follow us", &ParentsPageManager::LikeOnFacebook},
        {"ViewOtherApps", "Android games", &ParentsPageManager::ViewOtherApps},
        {"ViewOtherAppsIOS", "iPhone, iPad games", &ParentsPageManager::ViewOtherAppsIOS},
    };
    constexpr float kColumns[] = {250, 700, 1150};
    constexpr float kRows[] = {330, 150};
    for (std::size_t i = 0; i < std::size(kLinks); ++i) {
        AddLabelledButton(section, kLinks[i].name, "UI/Parents/Link", {kColumns[i % 3], kRows[i / 3]},
                          kLinkSize, kLinks[i].label, Calls(page, kLinks[i].operation), kSectionSize);
    }
    auto& newest = AddLabelledButton(section, "NewGame", "UI/Parents/Link", {kColumns[2], kRows[1]},
                                     kLinkSize, "New: Sky Kites", nullptr, kSectionSize);
    newest.gameObject().AddComponent<NewGameButton>().gameID = kNewestGamePackage;
}

void FillSettingsSection(platform::SceneObject& section) {
    AddHeading(section, "Settings");
    auto& controls = section.AddComponent<SoundSwitchControls>();
    struct Row {
        const char* name;
        const char* label;
        platform::Handle<platform::Toggle> SoundSwitchControls::*field;
    };
    constexpr Row kSoundRows[] = {
        {"Music", "Music", &SoundSwitchControls::musicToggle},
        {"Effects", "Sound effects", &SoundSwitchControls::effectsToggle},
    };
    // A desktop window has a third switch, which a browser's tab cannot have.
    const bool keepOpen = platform::Application::WindowControlsCanBeHeld();
    const float rows[] = {keepOpen ? 495.0f : 450.0f, keepOpen ? 330.0f : 260.0f, 165};
    const auto addRow = [&section](const char* name, const char* label, float height, float labelRaise = 0) {
        auto& text =
            AddBody(section, std::string(name) + "Label", {480, height + labelRaise}, {560, 100}, label);
        text.fontSize = 48;
        text.alignment = platform::TextAlignment::Left;
        return &AddToggle(section, std::string(name) + "Switch", "UI/Parents/SwitchOff",
                          "UI/Parents/SwitchOn", {980, height}, kSwitchSize, "", kSectionSize);
    };
    for (std::size_t i = 0; i < std::size(kSoundRows); ++i)
        controls.*kSoundRows[i].field = *addRow(kSoundRows[i].name, kSoundRows[i].label, rows[i]);
    if (!keepOpen) {
        AddBody(section, "Note", {kSectionSize.x / 2, 90}, {1240, 90},
                "Each switch works at once and is kept for next time.");
        return;
    }
    section.AddComponent<KeepGameOpenSwitch>().toggle =
        *addRow("KeepOpen", "Keep the game open", rows[2], 22);
    auto& note = AddBody(section, "KeepOpenNote", {500, rows[2] - 40}, {600, 60},
                         "Leaving the game or full screen asks first.");
    note.fontSize = 28;
    note.alignment = platform::TextAlignment::Left;
}

void FillPlayTimeSection(platform::SceneObject& section) {
    AddHeading(section, "Daily play time");
    AddBody(
        section, "Explanation", {kSectionSize.x / 2, 470}, {1300, 160},
        "When today's play reaches the limit, Hillhop shows a rest screen at the next break: the end of a "
        "level or a game, or the next menu screen. Only a grown-up can go on from it. The count starts "
        "again every day.");
    auto& controls = section.AddComponent<PlayTimeControls>();
    auto& group = section.AddComponent<platform::ToggleGroup>();
    for (std::size_t i = 0; i < core::kPlayTimeLimitChoices.size(); ++i) {
        const int minutes = core::kPlayTimeLimitChoices[i];
        const std::string label = minutes == 0 ? "Off" : std::to_string(minutes) + " min";
        const float x = kSectionSize.x / 2 + (static_cast<float>(i) - 2) * 250;
        auto& toggle = AddToggle(section, "Limit" + std::to_string(minutes), "UI/Parents/Choice",
                                 "UI/Parents/ChoiceOn", {x, 285}, kChoiceSize, label, kSectionSize);
        group.Add(toggle);
        controls.choices.emplace_back(toggle);
    }
    controls.playedToday = AddBody(section, "PlayedToday", {kSectionSize.x / 2, 115}, {1200, 80}, "");
}

void FillPrivacySection(platform::SceneObject& section, ParentsPageManager& page) {
    AddHeading(section, "Privacy");
    AddBody(section, "Summary", {kSectionSize.x / 2, 440}, {1240, 220},
            "Hillhop asks for nothing about your child, shows no advertising and sends nothing over the "
            "internet. What it keeps stays on this device.");
    AddLabelledButton(section, "OpenPrivacyPolicy", "UI/Parents/WideLink", {kSectionSize.x / 2, 170},
                      {600, 160}, "Read the privacy policy",
                      Calls(page, &ParentsPageManager::OpenPrivacyPolicy), kSectionSize);
}

}  // namespace menus
