/*
 * Checks the page of promoted apps: the order and layout of its tiles, the store link each tile
 * opens, the way back, and the reading of the app list behind it. The page tests enter through
 * Visit, which goes by the main menu and waits until the tiles have their final positions, and
 * then compare what the scene holds with the list loaded from the resources. The last two tests
 * need no scene and call the package id check and the loader directly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "core/settings/keys.h"
#include "hub_fixture.h"
#include "menus/more_apps/more_apps_manager.h"
#include "menus/more_apps/promoted_apps.h"
#include "platform/base/paths.h"
#include "platform/services/links.h"
#include "platform/ui/paged_scroll_view.h"
#include "temp_dir.h"

namespace {

namespace keys = core::keys;
using menus_testing::HubTest;
using ::testing::ElementsAre;

class MoreAppsTest : public HubTest {
  protected:
    // Looked up on every call, because each Visit loads the scene again and a reference kept from
    // an earlier one would point to the old page.
    menus::MoreAppsManager& Page() { return *t->FindObjectOfType<menus::MoreAppsManager>(); }
    // The tiles as the page shows them: page by page, left to right.
    std::vector<std::string> ShownOrder() {
        std::vector<std::string> names;
        for (const auto& page : Page().pages) {
            for (platform::Transform* tile : page->transform().children())
                names.push_back(tile->gameObject().name());
        }
        return names;
    }
    // Read through the same loader the program offers, so the expected order follows the data file
    // and needs no change when an app is added.
    std::vector<std::string> AuthoredOrder() {
        std::vector<std::string> names;
        for (const menus::PromotedApp& app : menus::LoadPromotedApps(t->resources()))
            names.push_back(app.name);
        return names;
    }
    void Visit() {
        Open("MainMenu");
        manager().LoadMoreApps();
        // The page loads at the end of this frame, its scroll view lays out the pages in the next, and
        // the tiles follow their pages in the one after.
        t.StepFrames(3);
        // A failed ASSERT ends only this helper, not the test that called it.
        ASSERT_EQ(t->sceneName(), "MoreApps");
    }
};

TEST_F(MoreAppsTest, TheFirstThreeVisitsShowTheAuthoredOrderAndLaterOnesAShuffle) {
    const std::vector<std::string> authored = AuthoredOrder();
    // With very few tiles a shuffle would often give the authored order back, and the count below
    // would mean little.
    ASSERT_GE(authored.size(), 4u);
    for (int visit = 1; visit <= 3; ++visit) {
        Visit();
        EXPECT_EQ(ShownOrder(), authored) << "visit " << visit;
    }
    int reordered = 0;
    for (int visit = 4; visit <= 8; ++visit) {
        Visit();
        const std::vector<std::string> shown = ShownOrder();
        EXPECT_TRUE(std::is_permutation(shown.begin(), shown.end(), authored.begin(), authored.end()));
        reordered += shown != authored ? 1 : 0;
    }
    // Five visits are shuffled, the fourth to the eighth. One of them may happen to land on the
    // authored order, so four changed ones are enough.
    EXPECT_GE(reordered, 4);
}

TEST_F(MoreAppsTest, EachPageHoldsThreeTilesSideBySide) {
    Visit();
    // Tiles fill the pages in threes and the last page takes the rest: seven tiles make pages of
    // 3, 3 and 1.
    ASSERT_EQ(Page().pages.size(), 3u);
    EXPECT_EQ(Page().pages[0]->transform().childCount(), 3);
    EXPECT_EQ(Page().pages[2]->transform().childCount(), 1);
    const float left = Page().banners[0]->transform().position().x;
    const float middle = Page().banners[1]->transform().position().x;
    const float right = Page().banners[2]->transform().position().x;
    EXPECT_LT(left, middle);
    EXPECT_LT(middle, right);
}

TEST_F(MoreAppsTest, ShufflingASingleTileLeavesItInPlace) {
    Visit();
    auto& page = Page();
    page.banners.resize(1);
    const std::string only = page.banners[0]->name();
    // The shuffle is random, so it runs twenty times to give a bad index for a list of one the
    // chance to show.
    for (int i = 0; i < 20; ++i) page.ShuffleBanners();
    ASSERT_EQ(page.banners.size(), 1u);
    EXPECT_EQ(page.banners[0]->name(), only);
}

TEST_F(MoreAppsTest, ATileOpensItsGamesStorePageWithoutASound) {
    Visit();
    const std::size_t sounds = ButtonSounds();
    // This is the first visit, when the authored order still holds, so the second banner is known
    // to be the second app of the list.
    TapOn(*Page().banners[1]->FindChild("Picture"));
    EXPECT_THAT(t->Get<platform::Links>().opened(),
                ElementsAre(std::string(core::defaults::StoreDetailsLink) + "org.example.bubblebath"));
    EXPECT_EQ(ButtonSounds(), sounds);
}

TEST_F(MoreAppsTest, ChangingPageSlides) {
    Visit();
    // Only the difference is compared, since opening the page may already have made sounds.
    const std::size_t slides = SlideSounds();
    t->FindObjectOfType<platform::PagedScrollView>()->GoToPage(1, false);
    EXPECT_EQ(SlideSounds() - slides, 1u);
}

TEST_F(MoreAppsTest, BackReturnsWhereThePageWasOpenedOrWithoutAStoredSceneToTheThemes) {
    // Opened directly, before any visit has stored a scene to return to, so this part has to come
    // first. The Visit after it enters from the main menu, and back then leads there.
    Open("MoreApps");
    TapOn("Back");
    EXPECT_EQ(t->sceneName(), "ThemeSelect");
    Visit();
    PressBack();
    EXPECT_EQ(t->sceneName(), "MainMenu");
}

TEST(PromotedApps, PackageIdsAreDottedNamesAndNothingElse) {
    for (const char* good : {"org.example.game", "com.facebook.katana", "a.b", "org.example.game_2"})
        EXPECT_TRUE(menus::IsPackageId(good)) << good;
    // An id needs at least two parts, none of them empty or beginning with a digit. Characters
    // such as & and / are refused because the id is appended to the store link and would change
    // its meaning.
    for (const char* bad : {"", "game", ".org.example", "org..example", "org.example.", "org.2example",
                            "org.example&id=x", "org.example/../x", "org.exa mple"})
        EXPECT_FALSE(menus::IsPackageId(bad)) << bad;
}

TEST(PromotedApps, ABrokenEntryIsLeftOutWithOneLineNamingTheFile) {
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() / "menus");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the loader reads it.
    std::ofstream(assets.path() / "menus" / "more_apps.json")
        << R"({"apps": [{"name": "Good", "androidPackage": "org.example.good", "iosLink": "https://example.org/1",
                        "picture": "Good"},
                       {"name": "Bad", "androidPackage": "org.example.bad&x=1", "iosLink": "https://example.org/2",
                        "picture": "Bad"},
                       {"name": "Half"}]})";
    testing_support::LogRecorder log;
    platform::Resources resources;
    // The asset folder is the whole program's: give it back however the test ends.
    struct AssetFolder {
        explicit AssetFolder(const std::filesystem::path& folder) { platform::SetAssetPath(folder); }
        // The guard is declared after the temporary folder and so is destroyed first: the asset
        // path is back in place before the folder goes.
        ~AssetFolder() { platform::SetAssetPath(HILLHOP_ASSET_DIR); }
    } folder(assets.path());
    const std::vector<menus::PromotedApp> apps = menus::LoadPromotedApps(resources);
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_EQ(apps[0].name, "Good");
    // One line for each entry left out: Bad has an & in its package id, and Half has nothing but a
    // name.
    EXPECT_EQ(log.Matching("menus/more_apps.json").size(), 2u);

    // Replaces the whole file while the same Resources object stays in use, so the loader must
    // read the file again and not return its earlier list.
    std::ofstream(assets.path() / "menus" / "more_apps.json") << "{ not json";
    EXPECT_TRUE(menus::LoadPromotedApps(resources).empty());
    EXPECT_EQ(log.Matching("is not a JSON object").size(), 1u);
}

}  // namespace
