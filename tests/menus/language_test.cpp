// The parents' choice of language: stored, shown at once on the page built again in it (back on its
// tab), used at the next start; "Same as this device" goes back to the system's. A stored value that
// is no language of the game is never used.
#include "core/language/languages.h"
#include "hub_fixture.h"
#include "platform/language/translation.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace menus_testing {
namespace {

class LanguageTest : public HubTest {
  protected:
    LanguageTest() {
        platform::StartTranslation(HILLHOP_CATALOG_DIR);
        core::StartLanguage(t.engine(), "en");
    }
    ~LanguageTest() override { platform::UseLanguage("en"); }

    std::string Title() { return t->Find("Title")->GetComponent<platform::Text>()->text; }
    bool On(std::string_view toggle) { return t->Find(toggle)->GetComponent<platform::Toggle>()->isOn(); }
    void Choose(std::string_view choice) {
        TapOn("LanguageTab");
        TapOn(choice);
        t.StepFrames(2);  // the page is built again
    }
};

TEST_F(LanguageTest, AChoiceIsStoredShownAtOnceAndKeptForTheNextStart) {
    Open("ParentsPage");
    ASSERT_EQ(Title(), "For grown-ups");
    Choose("Languagede");
    EXPECT_EQ(settings().GetString("Language"), "de");
    EXPECT_EQ(t->sceneName(), "ParentsPage");
    EXPECT_EQ(Title(), "Für Erwachsene");
    EXPECT_TRUE(On("LanguageTab")) << "the page stays where the language was chosen";
    EXPECT_TRUE(On("Languagede"));

    platform::UseLanguage("en");
    Restart();
    core::StartLanguage(t.engine());
    Open("ParentsPage");
    EXPECT_EQ(Title(), "Für Erwachsene");
    EXPECT_TRUE(On("AboutTab")) << "a page opened afresh starts on its first tab";

    Choose("LanguageSystem");
    EXPECT_EQ(settings().GetString("Language"), "");
    EXPECT_EQ(platform::CurrentLanguage(), core::SystemLanguage());
    EXPECT_TRUE(On("LanguageSystem"));
}

TEST_F(LanguageTest, AStoredValueThatIsNoLanguageOfTheGameLeavesTheSystemsWithOneLogLine) {
    settings().SetString("Language", "../../../tmp/evil");
    core::StartLanguage(t.engine());
    EXPECT_EQ(platform::CurrentLanguage(), core::SystemLanguage());
    EXPECT_EQ(t.log().Matching("../../../tmp/evil").size(), 1u);
    Open("ParentsPage");
    TapOn("LanguageTab");
    EXPECT_TRUE(On("LanguageSystem"));
}

}  // namespace
}  // namespace menus_testing
