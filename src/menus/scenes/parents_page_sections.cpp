/*
 * Fills the cards of the parents' page, one Fill function to a card. Each function puts a heading
 * at the top, adds texts, buttons or toggles at fixed points of the kSectionSize layout, and wires
 * them up. Buttons call the ParentsPageManager through Calls, while toggles are handed to a
 * controls component added to the section itself. The functions share no state beyond the
 * constants and the two text helpers below, so they can run in any order, but each expects a
 * section that it has not filled before.
 */
#include "menus/scenes/parents_page_sections.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/language/languages.h"
#include "core/playtime/play_time.h"
#include "menus/more_apps/new_game_button.h"
#include "menus/parents/keep_game_open.h"
#include "menus/parents/language_controls.h"
#include "menus/parents/parents_page_manager.h"
#include "menus/parents/play_time_controls.h"
#include "menus/parents/sound_switch_controls.h"
#include "menus/scenes/widgets.h"
#include "platform/files/data_sync.h"
#include "platform/language/translation.h"
#include "platform/scene/engine.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

using platform::Translatable;
using platform::Translate;
using platform::TranslateFormatted;

// The section card's face spans about 50 to 660 from its bottom.
constexpr platform::Vector2 kHeadingCentre{kSectionSize.x / 2, 615};
constexpr float kHeadingSize = 60;
// AddBody gives this size to each text it makes; the settings rows and the note under the third
// switch set their own size afterwards.
constexpr float kBodySize = 38;
// With columns 450 apart, links 420 wide leave gaps of 30. A wider link needs new values in
// kColumns.
constexpr platform::Vector2 kLinkSize{420, 160};
constexpr platform::Vector2 kSwitchSize{260, 160};
constexpr platform::Vector2 kChoiceSize{220, 160};
constexpr platform::Vector2 kLanguageChoiceSize{310, 160};
constexpr float kLanguageFontSize = 40;
// The newest of the maker's games, shown beside the links.
constexpr std::string_view kNewestGamePackage = "org.example.skykites";
// Goes with the package above: the button shows this name and passes that package on as gameID, so
// the two must change together.
constexpr std::string_view kNewestGameName = "Sky Kites";

// The box is 90 high around 615, so it covers 570 to 660 and ends at the top of the card's face.
// Texts below should stay under 570.
void AddHeading(platform::SceneObject& section, std::string_view heading) {
    AddText(section, "Heading", kHeadingCentre, {1200, 90}, kHeadingSize, kSectionSize).text = heading;
}

// Returns the Text so that a caller can restyle it or keep a handle to it, as the settings and
// play time sections do. The centre and size are in card units, because kSectionSize is passed on
// as the parent's size.
platform::Text& AddBody(platform::SceneObject& section, std::string_view name, platform::Vector2 centre,
                        platform::Vector2 size, std::string_view body) {
    auto& text = AddText(section, name, centre, size, kBodySize, kSectionSize);
    text.text = body;
    return text;
}

}  // namespace

void FillAboutSection(platform::SceneObject& section, ParentsPageManager& page) {
    AddHeading(section, "Hillhop");
    // Where the browser keeps nothing for the page, the grown-ups hear it here, the one place they
    // read: the game plays on, and forgets at the end.
    const std::string& version = section.engine().app().version();
    // The wording is chosen once, while the section is filled. The box covers 420 to 550 in
    // height, which leaves it clear of the heading above and of the first row of links, whose top
    // is at 410.
    AddBody(section, "Description", {kSectionSize.x / 2, 485}, {1240, 130},
            platform::PersistentDataLasts()
                // TRANSLATORS: {} is the version number.
                // xgettext:python-brace-format
                ? TranslateFormatted("A driving game for children of 2 to 6: no reading, no advertising, no "
                                     "purchases. Version {}.",
                                     version)
                // TRANSLATORS: in a browser that keeps no data for the page; {} is the version number.
                // xgettext:python-brace-format
                : TranslateFormatted("This browser keeps nothing for this page: progress and coins last only "
                                     "until the tab closes. Version {}.",
                                     version));
    // The member pointer lets one loop make buttons for different operations. Each operation must
    // take no arguments and return nothing, as Calls requires.
    struct Link {
        const char* name;
        const char* label;
        void (ParentsPageManager::*operation)();
    };
    // The table is constexpr, so it can hold only the marked source texts; the loop translates
    // them when the section is filled. The order here is the order on the card, left to right and
    // then down.
    constexpr Link kLinks[] = {
        // TRANSLATORS: buttons that open the store, a mail or the maker's page; each about 18 letters.
        {"RateApp", Translatable("Rate Hillhop"), &ParentsPageManager::RateApp},
        {"SendMail", Translatable("Write to us"), &ParentsPageManager::SendMail},
        {"LikeOnFacebook", Translatable("Follow us"), &ParentsPageManager::LikeOnFacebook},
        {"ViewOtherApps", Translatable("Android games"), &ParentsPageManager::ViewOtherApps},
        {"ViewOtherAppsIOS", Translatable("iPhone, iPad games"), &ParentsPageManager::ViewOtherAppsIOS},
    };
    constexpr float kColumns[] = {250, 700, 1150};
    constexpr float kRows[] = {330, 150};
    // The index gives the cell: i = 4 has column 4 % 3 = 1 and row 4 / 3 = 1, so that link is
    // centred at {700, 150}. Five links leave the last cell of the second row free for the newest
    // game; a sixth entry would land on top of it.
    for (std::size_t i = 0; i < std::size(kLinks); ++i) {
        AddLabelledButton(section, kLinks[i].name, "UI/Parents/Link", {kColumns[i % 3], kRows[i / 3]},
                          kLinkSize, Translate(kLinks[i].label), Calls(page, kLinks[i].operation),
                          kSectionSize);
    }
    // The null callback becomes an empty std::function, for which AddLabelledButton adds no
    // listener. The package reaches the button through the NewGameButton component instead.
    auto& newest = AddLabelledButton(section, "NewGame", "UI/Parents/Link", {kColumns[2], kRows[1]},
                                     // TRANSLATORS: {} is the name of a game, left as it is.
                                     // xgettext:python-brace-format
                                     kLinkSize, TranslateFormatted("New: {}", kNewestGameName), nullptr,
                                     kSectionSize);
    newest.gameObject().AddComponent<NewGameButton>().gameID = kNewestGamePackage;
}

void FillSettingsSection(platform::SceneObject& section) {
    AddHeading(section, Translate("Settings"));
    auto& controls = section.AddComponent<SoundSwitchControls>();
    // The member pointer names the handle in SoundSwitchControls that receives the row's toggle,
    // so each switch is tied to its field in the table and not by its position.
    struct Row {
        const char* name;
        const char* label;
        platform::Handle<platform::Toggle> SoundSwitchControls::*field;
    };
    constexpr Row kSoundRows[] = {
        {"Music", Translatable("Music"), &SoundSwitchControls::musicToggle},
        {"Effects", Translatable("Sound effects"), &SoundSwitchControls::effectsToggle},
    };
    // A desktop window has a third switch, which a browser's tab cannot have.
    const bool keepOpen = platform::Application::WindowControlsCanBeHeld();
    // Three rows stand 165 apart, just enough for switches 160 high; two rows are spread wider and
    // leave room for the note at the bottom. The last height is used only when the third switch is
    // shown.
    const float rows[] = {keepOpen ? 495.0f : 450.0f, keepOpen ? 330.0f : 260.0f, 165};
    // Returns a pointer because a lambda with no stated return type would deduce a plain Toggle
    // from AddToggle's reference and so return a copy, not the toggle in the scene. Only the label
    // moves by labelRaise; the switch stays at the row's height.
    const auto addRow = [&section](const char* name, const char* label, float height, float labelRaise = 0) {
        auto& text = AddBody(section, std::string(name) + "Label", {480, height + labelRaise}, {560, 100},
                             Translate(label));
        text.fontSize = 48;
        text.alignment = platform::TextAlignment::Left;
        return &AddToggle(section, std::string(name) + "Switch", "UI/Parents/SwitchOff",
                          "UI/Parents/SwitchOn", {980, height}, kSwitchSize, "", kSectionSize);
    };
    // The table index also picks the height, so kSoundRows must not have more entries than there
    // are heights, and a third entry would share its place with the keep-open switch.
    for (std::size_t i = 0; i < std::size(kSoundRows); ++i)
        controls.*kSoundRows[i].field = *addRow(kSoundRows[i].name, kSoundRows[i].label, rows[i]);
    // Everything after this block belongs to the third switch, so the section ends here without
    // one.
    if (!keepOpen) {
        AddBody(section, "Note", {kSectionSize.x / 2, 90}, {1240, 90},
                Translate("Each switch works at once and is kept for next time."));
        return;
    }
    // TRANSLATORS: a switch of the parents' page on a computer: when on, a child cannot quit the game
    // or leave its full screen without the grown-ups' question; the line under it says so.
    section.AddComponent<KeepGameOpenSwitch>().toggle =
        *addRow("KeepOpen", Translatable("Keep the game open"), rows[2], 22);
    // The raised label is centred at 187 and this line at 125. Both boxes start at x = 200 (480 -
    // 280 and 500 - 300), so the two left-aligned texts line up.
    auto& note = AddBody(section, "KeepOpenNote", {500, rows[2] - 40}, {600, 60},
                         Translate("Leaving the game or full screen asks first."));
    note.fontSize = 28;
    note.alignment = platform::TextAlignment::Left;
}

void FillPlayTimeSection(platform::SceneObject& section) {
    AddHeading(section, Translate("Daily play time"));
    AddBody(section, "Explanation", {kSectionSize.x / 2, 470}, {1300, 190},
            Translate("When today's play reaches the limit, Hillhop shows a rest screen at the next break: the "
                      "end of a level or a game, or the next menu screen. Only a grown-up can go on from it. "
                      "The count starts again every day."));
    auto& controls = section.AddComponent<PlayTimeControls>();
    auto& group = section.AddComponent<platform::ToggleGroup>();
    for (std::size_t i = 0; i < core::kPlayTimeLimitChoices.size(); ++i) {
        const int minutes = core::kPlayTimeLimitChoices[i];
        // TRANSLATORS: the choices of the daily limit, on small buttons: none ("Off"), or minutes a day.
        const std::string label = minutes == 0 ? std::string(Translate("Off"))
                                               // xgettext:python-brace-format
                                               : TranslateFormatted("{} min", minutes);
        // The third choice (i = 2) stands at the middle of the card, so the row is centred when
        // there are five: 200, 450, 700, 950 and 1200. With another number of choices the 2 has to
        // change.
        const float x = kSectionSize.x / 2 + (static_cast<float>(i) - 2) * 250;
        auto& toggle = AddToggle(section, "Limit" + std::to_string(minutes), "UI/Parents/Choice",
                                 "UI/Parents/ChoiceOn", {x, 285}, kChoiceSize, label, kSectionSize);
        // Both the group and the controls get the toggle. The controls' list follows
        // kPlayTimeLimitChoices, so its entry i is the toggle for limit i.
        group.Add(toggle);
        controls.choices.emplace_back(toggle);
    }
    // The section only lays out this line and hands its Text to the controls.
    controls.playedToday = AddBody(section, "PlayedToday", {kSectionSize.x / 2, 115}, {1200, 80}, "");
}

void FillPrivacySection(platform::SceneObject& section, ParentsPageManager& page) {
    AddHeading(section, Translate("Privacy"));
    AddBody(section, "Summary", {kSectionSize.x / 2, 440}, {1240, 220},
            Translate("Hillhop asks for nothing about your child, shows no advertising and sends nothing over "
                      "the internet. What it keeps stays on this device."));
    AddLabelledButton(section, "OpenPrivacyPolicy", "UI/Parents/WideLink", {kSectionSize.x / 2, 170},
                      {600, 160}, Translate("Read the privacy policy"),
                      Calls(page, &ParentsPageManager::OpenPrivacyPolicy), kSectionSize);
}

void FillLanguageSection(platform::SceneObject& section) {
    AddHeading(section, Translate("Language"));
    auto& controls = section.AddComponent<LanguageControls>();
    auto& group = section.AddComponent<platform::ToggleGroup>();
    // The system's language first, then each language under its own name, four to a row.
    std::vector<std::pair<std::string, std::string>> choices{{"", Translate("Same as this device")}};
    // The device's own choice is already in the list, so the first language has index 1 and takes
    // the second place in the top row.
    for (const core::Language& language : core::kLanguages)
        choices.emplace_back(std::string(language.code), std::string(language.name));
    constexpr int kColumns = 4;
    // Columns are centred at 205, 535, 865 and 1195, rows at 480, 310 and 140. Three rows, or
    // twelve choices with the device's own, fit the card; a fourth row would be centred at -30,
    // below its edge.
    constexpr float kColumnSpacing = 330, kTopRow = 480, kRowSpacing = 170;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const auto& [code, label] = choices[i];
        const float column = static_cast<float>(i % kColumns), row = static_cast<float>(i / kColumns);
        // Subtracting (kColumns - 1) / 2 = 1.5 puts the middle of the four columns at the middle
        // of the card. Index 5 has column 1 and row 1: x = 700 - 0.5 * 330 = 535 and y = 480 - 170
        // = 310.
        const platform::Vector2 centre{kSectionSize.x / 2 + (column - (kColumns - 1) / 2.0f) * kColumnSpacing,
                                       kTopRow - row * kRowSpacing};
        auto& toggle = AddToggle(section, "Language" + (code.empty() ? std::string("System") : code),
                                 "UI/Parents/LanguageChoice", "UI/Parents/LanguageChoiceOn", centre,
                                 kLanguageChoiceSize, "", kSectionSize);
        // Clear of the tick in the top corner of the one chosen.
        AddText(toggle.gameObject(), "Label", {kLanguageChoiceSize.x / 2, 88}, {kLanguageChoiceSize.x - 96, 96},
                kLanguageFontSize, kLanguageChoiceSize)
            .text = label;
        group.Add(toggle);
        // The toggle and its code are added in the same pass, so choices[i] and codes[i] belong
        // together. Skipping one of the two would shift every later pair.
        controls.choices.emplace_back(toggle);
        controls.codes.push_back(code);
    }
}

}  // namespace menus
