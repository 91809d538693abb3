// What keeps the grown-ups' screens the grown-ups': a page left alone goes back where it came from,
// and no back button leads to a grown-ups' screen, or nowhere.
#include <gmock/gmock.h>

#include <string>

#include "core/settings/keys.h"
#include "hub_fixture.h"
#include "menus/more_apps/more_apps_manager.h"
#include "platform/services/links.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;

TEST_F(HubTest, AGrownUpsPageLeftUntouchedForAMinuteGoesBackWhereItWasOpened) {
    for (const char* page : {"ParentsPage", "MoreApps"}) {
        // The way back is read from this stored setting, so it has to be in place before the page
        // can return anywhere.
        settings().SetString(keys::LastScene, "CarSelect");
        Open(page);
        // 40 s and then 59 s add up to 99 s since opening, so the page can only still be there if
        // the tap restarted the count. The last 1.5 s brings the time since the tap to about 60.5
        // s.
        t.StepSeconds(40);
        Tap({960, 120});
        t.StepSeconds(59);
        EXPECT_EQ(t->sceneName(), page) << "a touch starts the minute again";
        t.StepSeconds(1.5);
        EXPECT_EQ(t->sceneName(), "CarSelect") << page;
    }
    // The privacy policy open makes no difference.
    Open("ParentsPage");
    // LastScene is not set again here: the return to CarSelect relies on the value stored in the
    // loop above. The 61 s run from the second tap.
    TapOn("PrivacyTab");
    TapOn("OpenPrivacyPolicy");
    t.StepSeconds(61);
    EXPECT_EQ(t->sceneName(), "CarSelect");
}

TEST_F(HubTest, AStoreTileTappedTwiceInQuickSuccessionOpensOnce) {
    Open("MoreApps");
    platform::SceneObject& tile =
        *t->FindObjectOfType<menus::MoreAppsManager>()->banners[0]->FindChild("Picture");
    // Each tap runs two frames, press and release, so the second press comes just two frames after
    // the first.
    TapOn(tile);
    TapOn(tile);
    EXPECT_EQ(t->Get<platform::Links>().opened().size(), 1u);
}

TEST_F(HubTest, ABackButtonLeadsOnlyWhereAChildMayGoElseToTheMainMenu) {
    struct Exit {
        const char* scene;
        std::string_view key;
    };
    // Each screen is paired with the setting its back button reads: the minigames page has its
    // own, the other three share LastScene.
    const Exit kExits[] = {{"ParentsPage", keys::LastScene},
                           {"MoreApps", keys::LastScene},
                           {"DailySpin", keys::LastScene},
                           {"MinigamesPage", keys::LastSceneMinigames}};
    for (const Exit& exit : kExits) {
        for (const char* stored : {"ParentsPage", "MoreApps", "NoSuchScreen", ""}) {
            settings().SetString(exit.key, stored);
            Open(exit.scene);
            // The log keeps the lines of earlier rounds, so the test counts just before the back
            // press and expects exactly one more.
            const std::size_t lines = t.log().Matching("which is no screen to go back to").size();
            PressBack();
            EXPECT_EQ(t->sceneName(), "MainMenu") << exit.scene << " with \"" << stored << "\"";
            EXPECT_EQ(t.log().Matching("which is no screen to go back to").size(), lines + 1);
        }
        // The counterpart to the refusals: a screen open to children is followed, so the main menu
        // is not simply where every back press ends.
        settings().SetString(exit.key, "LevelSelect");
        Open(exit.scene);
        PressBack();
        EXPECT_EQ(t->sceneName(), "LevelSelect") << exit.scene;
    }
}

}  // namespace
