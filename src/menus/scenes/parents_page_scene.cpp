/*
 * Builds the parents' page: five tabs, the section behind each, and the privacy policy that opens
 * over them. The tabs and sections are kept in two lists of the same order, which
 * ToggleGroupParentsPage uses to pair them. The sections' contents are filled in by functions of
 * their own, and those with actions get the ParentsPageManager. The policy card is built last and
 * given to the manager, which shows and closes it.
 */
#include <string>

#include "menus/parents/language_controls.h"
#include "menus/parents/parents_page_manager.h"
#include "menus/parents/toggle_group_parents_page.h"
#include "menus/scenes/grown_ups_screen.h"
#include "menus/scenes/parents_area_scenes.h"
#include "menus/scenes/parents_page_sections.h"
#include "menus/scenes/widgets.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/language/translation.h"
#include "platform/ui/text.h"

namespace menus {

namespace {

// Five tabs between the back button's corner and the page's right edge, at every screen shape.
constexpr platform::Vector2 kTabSize{230, 160};
// The last tab's centre is 325 + 4 * 237.5 = 1275. With a width of 230 the tabs reach from 210 to
// 1390 on a page of 1400, with 7.5 between neighbours.
constexpr float kFirstTab = 325, kTabSpacing = 237.5f;
constexpr platform::Vector2 kPolicySize{1340, 1000};

using platform::Translatable;
using platform::Translate;

// The text is only marked for translation here and looked up when the card is built, in the
// language of that moment. It makes statements about the whole game, so a change to what the game
// stores, sends or links to has to be reflected here.
constexpr const char* kPolicy = Translatable(
    // TRANSLATORS: the privacy policy, on a card under its heading. Blank lines part its paragraphs,
    // and each line that starts with "- " is one point of the list.
    "Hillhop is made for young children, and made to know nothing about them.\n\n"
    "- It asks for no names, ages, accounts or contacts, and has no advertising and no purchases.\n"
    "- It sends nothing over the internet: it has no servers to send anything to.\n"
    "- It keeps, on this device only, the child's progress, coins and choices, the settings of this "
    "page, and a count of which buttons were used (analytics.jsonl in the game's data folder). Nothing "
    "reads that count but you, and removing the data folder removes all of it.\n"
    "- The links on this page open, after the grown-ups' question, in your web browser, mail or store. "
    "The pages they open are not part of Hillhop and have their own privacy policies.\n\n"
    "Questions? Write to us with the button on the About tab.");

// The tabs across the top and the section each one shows.
void AddSections(platform::SceneObject& page, ParentsPageManager& manager) {
    auto& tabs = page.AddComponent<ToggleGroupParentsPage>();
    // The platform's group holds the tabs as one set, while ToggleGroupParentsPage beside it knows
    // which section each tab belongs to.
    auto& group = page.AddComponent<platform::ToggleGroup>();
    struct Section {
        const char* name;
        const char* label;
    };
    // TRANSLATORS: the tabs of the parents' page; each fits a button about 12 letters wide.
    constexpr Section kSections[] = {{"About", Translatable("About")},
                                     {"Settings", Translatable("Settings")},
                                     {"PlayTime", Translatable("Play time")},
                                     {"Privacy", Translatable("Privacy")},
                                     {"Language", Translatable("Language")}};
    auto& area =
        AddElement(page, "Sections", {kGrownUpsPageSize.x / 2, 370}, kSectionSize, kGrownUpsPageSize);
    // Each turn adds one toggle and one page, so the same index in both lists is one tab and its
    // section. All sections fill the same area, one over another.
    for (std::size_t i = 0; i < std::size(kSections); ++i) {
        const float x = kFirstTab + static_cast<float>(i) * kTabSpacing;
        auto& tab = AddToggle(page, std::string(kSections[i].name) + "Tab", "UI/Parents/Tab",
                              "UI/Parents/TabOn", {x, 830}, kTabSize, Translate(kSections[i].label),
                              kGrownUpsPageSize);
        group.Add(tab);
        tabs.toggles.emplace_back(tab);
        auto& section = AddImage(area, kSections[i].name, "UI/Parents/SectionCard",
                                 {kSectionSize.x / 2, kSectionSize.y / 2}, kSectionSize, kSectionSize);
        section.GetComponent<platform::Image>()->raycastTarget = false;
        tabs.pages.emplace_back(section);
    }
    // A new language rebuilds the page, which then stays on the tab where it was chosen.
    const bool languageChosen = LanguageControls::TakeReopenedAfterChoice();
    (languageChosen ? tabs.toggles.back() : tabs.toggles.front())->SetIsOnWithoutNotify(true);
    // These indices follow the order of kSections, so moving a tab there means moving its line
    // here. Language must also stay last, because a newly chosen language reopens the page on
    // toggles.back().
    FillAboutSection(*tabs.pages[0], manager);
    FillSettingsSection(*tabs.pages[1]);
    FillPlayTimeSection(*tabs.pages[2]);
    FillPrivacySection(*tabs.pages[3], manager);
    FillLanguageSection(*tabs.pages[4]);
}

platform::SceneObject& AddPrivacyPolicy(platform::SceneObject& canvas, ParentsPageManager& manager) {
    auto& root = AddFill(canvas, "PrivacyPolicy");
    // The shade covers the whole canvas and, unlike the section cards, still catches taps, so the
    // page behind cannot be used while the policy is open.
    root.AddComponent<platform::Image>().color = kGrownUpsShade;
    auto& card = AddImage(root, "Card", "UI/Parents/PolicyCard", {960, 540}, kPolicySize);
    AddText(card, "Heading", {kPolicySize.x / 2, 895}, {900, 100}, 60, kPolicySize).text =
        Translate("Privacy policy");
    AddButton(card, "Close", "UI/Buttons/Close", {kPolicySize.x - 130, 885}, 160,
              Calls(manager, &ParentsPageManager::ClosePrivacyPolicy), kPolicySize);
    // The text reaches from 70 to 830 in height and the heading's box starts at 845. A longer
    // policy or translation has to fit this box, as nothing here scrolls.
    auto& text = AddText(card, "Policy", {kPolicySize.x / 2, 450}, {1180, 760}, 32, kPolicySize);
    text.text = Translate(kPolicy);
    text.alignment = platform::TextAlignment::Left;
    // Hidden from the start; the manager holds this object and decides when it shows.
    root.SetActive(false);
    return root;
}

}  // namespace

void BuildParentsPage(platform::Engine& engine) {
    auto [canvas, page] = BeginGrownUpsScreen(engine, Translate("For grown-ups"));
    auto& manager = engine.CreateObject("ParentsPage").AddComponent<ParentsPageManager>();
    AddButton(canvas, "Back", "UI/Buttons/Back", kBackCentre, kBackSize,
              Calls(manager, &ParentsPageManager::BackButtonClicked));
    // While the sections are being filled, the manager's privacyPolicy is not set yet, so they may
    // tie buttons to the manager but not use the card itself.
    AddSections(page, manager);
    // Added after the page and the back button, the policy is drawn over both.
    manager.privacyPolicy = AddPrivacyPolicy(canvas, manager);
}

}  // namespace menus
