/*
 * Checks the parents' page: its tabs, the ways back out of it, and the links it sends to the
 * outside. Some tests tap the page's buttons, others call the page manager directly; either way a
 * link ends in platform::Links, whose list of opened addresses and log lines are compared with
 * what was expected. Links drops an address that comes again within kRepeatSeconds, so tests that
 * open one twice step the time in between. Stored settings are written before the page is opened.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/settings/keys.h"
#include "core/sound/sound_manager.h"
#include "hub_fixture.h"
#include "menus/parents/parents_page_manager.h"
#include "menus/parents/rate_button_ios.h"
#include "menus/parents/toggle_group_parents_page.h"
#include "platform/services/links.h"
#include "platform/ui/selectable.h"

namespace {

namespace keys = core::keys;
namespace defaults = core::defaults;
using menus_testing::HubTest;
using ::testing::ElementsAre;

class ParentsPageTest : public HubTest {
  protected:
    // This and Tabs() dereference what they find, so the parents' page has to be the open scene.
    menus::ParentsPageManager& Page() { return *t->FindObjectOfType<menus::ParentsPageManager>(); }
    menus::ToggleGroupParentsPage& Tabs() { return *t->FindObjectOfType<menus::ToggleGroupParentsPage>(); }
    const std::vector<std::string>& Opened() { return t->Get<platform::Links>().opened(); }
    // A section that is missing counts as not shown, and so does one whose parent is hidden, since
    // the whole hierarchy has to be active.
    bool Shows(const char* section) {
        platform::SceneObject* found = t->Find(section);
        return found && found->activeInHierarchy();
    }
    void ShowTab(const char* tab) {
        // A tab's button bears its section's name with "Tab" added: "Privacy" taps PrivacyTab and
        // then expects the section Privacy.
        TapOn(std::string(tab) + "Tab");
        ASSERT_TRUE(Shows(tab)) << tab;
    }
};

TEST_F(ParentsPageTest, TheBackKeyClosesThePrivacyPolicyFirstAndASecondPressLeaves) {
    // The back key leaves for the scene stored here, so CarSelect at the end shows that the
    // setting was used and not the fallback, ThemeSelect.
    settings().SetString(keys::LastScene, "CarSelect");
    Open("ParentsPage");
    ShowTab("Privacy");
    TapOn("OpenPrivacyPolicy");
    ASSERT_TRUE(Shows("PrivacyPolicy"));
    PressBack();
    EXPECT_FALSE(Shows("PrivacyPolicy"));
    EXPECT_EQ(t->sceneName(), "ParentsPage");
    PressBack();
    EXPECT_EQ(t->sceneName(), "CarSelect");
}

TEST_F(ParentsPageTest, WithoutAStoredSceneTheBackButtonAndTheBackKeyLeadToTheThemes) {
    for (bool key : {false, true}) {
        Open("ParentsPage");
        if (key) {
            PressBack();
        } else {
            TapOn("Back");
        }
        EXPECT_EQ(t->sceneName(), "ThemeSelect") << (key ? "back key" : "back button");
    }
}

TEST_F(ParentsPageTest, EachTabShowsItsOwnSectionWithOneSlideSound) {
    Open("ParentsPage");
    EXPECT_TRUE(Shows("About"));
    EXPECT_FALSE(Shows("Settings"));
    // About is shown when the page opens, so it comes last; that way each tap in the loop changes
    // the section.
    for (const char* tab : {"Settings", "PlayTime", "Privacy", "About"}) {
        // The count of sounds grows through the test, so each tap is measured against the count
        // just before it.
        const std::size_t slides = SlideSounds();
        ShowTab(tab);
        EXPECT_EQ(SlideSounds() - slides, 1u) << tab;
        int shown = 0;
        for (const auto& section : Tabs().pages) shown += section->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1) << tab;
    }
    // A tap on the tab already shown keeps it.
    TapOn("AboutTab");
    EXPECT_TRUE(Shows("About"));
}

TEST_F(ParentsPageTest, EveryLinkGoesOutThroughTheOpenerAndIsLogged) {
    Open("ParentsPage");
    for (const char* button :
         {"RateApp", "SendMail", "LikeOnFacebook", "ViewOtherApps", "ViewOtherAppsIOS", "NewGame"})
        TapOn(button);
    // Order and number both have to match: six buttons, six links. LikeOnFacebook gives the web
    // address because the app is not present here, and NewGame adds the game's package name to the
    // store's address.
    EXPECT_THAT(Opened(), ElementsAre(defaults::RateAppLink, defaults::MailLink, defaults::FacebookWebLink,
                                      defaults::StoreSearchLink, defaults::IosDeveloperLink,
                                      std::string(defaults::StoreDetailsLink) + "org.example.skykites"));
    for (const std::string& link : Opened()) EXPECT_EQ(t.log().Matching("Outside link: " + link).size(), 1u);
    // The list above compares constants with themselves; this line pins the actual text, with the
    // body left open at the end.
    EXPECT_EQ(std::string(defaults::MailLink), "mailto:hello@example.org?subject=Hi!&body=");
}

TEST_F(ParentsPageTest, EveryPlaceholderLinkIsOneTheOpenerLetsOut) {
    // Until a release names the real pages, a tap on any link must still go somewhere.
    struct Placeholder {
        // The key just names the entry in a failure message; the test opens the link itself and
        // does not read the setting.
        std::string_view key;
        std::string link;
    };
    const Placeholder kPlaceholders[] = {
        {keys::RateAppLink, std::string(defaults::RateAppLink)},
        {keys::StoreDetailsLink, std::string(defaults::StoreDetailsLink) + "org.example.skykites"},
        {keys::StoreSearchLink, std::string(defaults::StoreSearchLink)},
        {keys::IosDeveloperLink, std::string(defaults::IosDeveloperLink)},
        {keys::FacebookAppLink, std::string(defaults::FacebookAppLink)},
        {keys::FacebookWebLink, std::string(defaults::FacebookWebLink)},
        {keys::MailLink, std::string(defaults::MailLink)},
    };
    Open("ParentsPage");
    for (std::size_t i = 0; i < std::size(kPlaceholders); ++i) {
        // Goes straight to the opener, so the app's own Facebook link is tried too, which a tap
        // would not reach without the app.
        t->Get<platform::Links>().Open(kPlaceholders[i].link);
        // Fatal, because after one refused link each later count would be off by one as well.
        ASSERT_EQ(Opened().size(), i + 1) << kPlaceholders[i].key << ": " << kPlaceholders[i].link;
        EXPECT_EQ(Opened().back(), kPlaceholders[i].link);
    }
    EXPECT_EQ(t.log().Matching("Link refused").size(), 0u);
}

TEST_F(ParentsPageTest, WithoutTheSocialNetworksAppItsWebPageOpens) {
    Open("ParentsPage");
    EXPECT_FALSE(Page().checkPackageAppIsPresent(menus::ParentsPageManager::kFacebookPackage));
    Page().LikeOnFacebook();
    // Both methods open the same web address; without this pause the second would be dropped as a
    // repeat.
    t.StepSeconds(platform::Links::kRepeatSeconds);
    Page().LikeOnFacebookIOS();
    EXPECT_THAT(Opened(), ElementsAre(defaults::FacebookWebLink, defaults::FacebookWebLink));
}

TEST_F(ParentsPageTest, ALinkTappedTwiceInQuickSuccessionOpensOnce) {
    Open("ParentsPage");
    TapOn("RateApp");
    TapOn("RateApp");
    TapOn("SendMail");
    EXPECT_THAT(Opened(), ElementsAre(defaults::RateAppLink, defaults::MailLink))
        << "another link is no repeat";
    t.StepSeconds(platform::Links::kRepeatSeconds);
    TapOn("SendMail");
    EXPECT_EQ(Opened().size(), 3u) << "a second later it is a tap of its own";
    // RateApp once and SendMail twice make three lines, so the dropped tap left none in the log.
    EXPECT_EQ(t.log().Matching("Outside link: ").size(), 3u);
}

TEST_F(ParentsPageTest, StoredLinksReplaceThePlaceholdersAndUnsafeOnesAreRefused) {
    settings().SetString(keys::MailLink, "mailto:parents@example.com?subject=Hi!&body=");
    // A file address is not one the opener lets out, even when it comes from the settings.
    settings().SetString(keys::StoreSearchLink, "file:///etc/passwd");
    Open("ParentsPage");
    Page().SendMail();
    Page().ViewOtherApps();
    EXPECT_THAT(Opened(), ElementsAre("mailto:parents@example.com?subject=Hi!&body="));
    EXPECT_EQ(t.log().Matching("Link refused").size(), 1u);
}

TEST_F(ParentsPageTest, TheIosRateButtonOnlyAnswersTheTapAndCanTakeItselfAway) {
    Open("ParentsPage");
    const std::size_t sounds = ButtonSounds();
    // This one plays the button sound and opens nothing, unlike a tap on RateApp.
    Page().RateAppIOS();
    EXPECT_EQ(ButtonSounds() - sounds, 1u);
    EXPECT_TRUE(Opened().empty());
    platform::SceneObject* button = t->Find("RateApp");
    ASSERT_NE(button, nullptr);
    // The component is added by the test itself; HideButton() then switches off the object it sits
    // on.
    button->AddComponent<menus::RateButtonIOS>().HideButton();
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
